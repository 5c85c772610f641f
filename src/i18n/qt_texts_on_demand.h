// Qt's own texts in one language, read from their catalogue when first asked
// for.
#pragma once

#include <QString>
#include <QTranslator>
#include <mutex>

namespace quindle {

// Qt's catalogue of its texts (the system's, or for a language Qt ships none
// in the trainer's own) is read at the first text asked of it: the answer
// field's context menu, the About box or a message box. Read at the start, it
// was resident for nearly every page, 130 to 210 KiB of each translated
// start-up, for the two or three texts a start-up asks: the key names the
// window speaks (Eval/Reset's "Strg+R") and the layout direction, which Qt
// asks as each translator is installed. Those come from the part of the
// catalogue the build compiles in, which answers them alone, so that a text
// of them the catalogue lacks (Arabic's "+") does not read it either.
class QtTextsOnDemand : public QTranslator {
public:
    explicit QtTextsOnDemand(QString language);

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    QString language_;
    QTranslator start_;
    mutable std::once_flag read_;
    mutable QTranslator whole_;
};

}  // namespace quindle
