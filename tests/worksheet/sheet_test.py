#!/usr/bin/env python3
"""Reads quindle-worksheet's sheets back as a teacher's printer and a screen
reader would see them: the PDF through poppler's pdftotext and pdfinfo, the
HTML through Python's html.parser. Exercises and answers must be exactly
quindle-sample --distinct's for the same seed, every worked step must hold
by exact arithmetic, the answer key must start on a later page, every word
must lie inside the margins, and bad input must change nothing.

usage: sheet_test.py WORKSHEET SAMPLE LANGUAGES TS_DIR [unittest arguments]
(LANGUAGES is the build's list, such as de,es,fr; TS_DIR holds the
translation files)
"""
import collections
import html.parser
import os
import re
import errno
import resource
import signal
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import xml.etree.ElementTree as ElementTree

WORKSHEET, SAMPLE, LANGUAGES, TS_DIR = sys.argv[1:5]
LANGUAGES = [language for language in LANGUAGES.split(',') if language]
MARGIN = 18 / 25.4 * 72  # points
SLACK = 0.5  # points: pdftotext rounds the boxes it reports
# The margins are held closer: a glyph of a fallback face over the margin
# shows there by a few tenths of a point, while the boxes pdftotext reads from
# the fonts lie no more than a few hundredths off the layout's own.
MARGIN_SLACK = 0.1  # points
NBSP = '\u00a0'
PAPER = {'A4': (595.0, 842.0), 'letter': (612.0, 792.0)}

# The bbox heights pdftotext reports are the fonts' sizes times about 1.115:
# an answer key's steps are set in 9.5 points, the text in 11.
STEPS_HEIGHT = 11.5
# The layout keeps 4 mm between the body of a page and its footer; the lines
# of a footer stand closer than that.
FOOTER_GAP = 8.0


def environment(language=None, paper_locale=None, desktop=None, extra=None):
    # Without XDG_RUNTIME_DIR, as in a script, a service or cron.
    env = {key: value for key, value in os.environ.items()
           if key not in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG', 'LC_PAPER', 'LOCPATH',
                          'XDG_RUNTIME_DIR')}
    env.update(extra or {})
    if language is not None:
        env['LANGUAGE'] = language
    if desktop is not None:
        env['LANG'] = desktop
    if paper_locale is not None:
        env['LC_PAPER'] = paper_locale
    return env


def worksheet(*args, language=None, paper_locale=None, limit=None, desktop=None, extra=None,
              refuse_past_limit=False):
    def limited():
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        # Ignored, the signal becomes the error a full disk gives a write.
        if refuse_past_limit:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    return subprocess.run([WORKSHEET, *args], capture_output=True, text=True, timeout=120,
                          env=environment(language, paper_locale, desktop, extra),
                          preexec_fn=limited)


def sample(kind, numbers, percentages, count, seed):
    out = subprocess.run([SAMPLE, '--distinct', str(kind), str(numbers), str(percentages),
                          str(count), str(seed)], capture_output=True, text=True, check=True)
    return [tuple(line.split('\t')) for line in out.stdout.splitlines()]


# Marks that steer the bidi algorithm: pdftotext adds embeddings around the
# right-to-left runs it reads back, and the sheet isolates its equations.
BIDI_MARKS = re.compile('[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]')
# The zero-width non-joiner Persian writes inside words draws no glyph, so
# pdftotext cannot read it back.
ZWNJ = '\u200c'
# Qt's PDF writer maps each glyph back to the one character it draws, so a
# conjunct, or a vowel sign drawn before its consonant (Devanagari, Bengali),
# reads back from the PDF incomplete; the HTML sheet carries those words.
SHAPED_SCRIPTS = re.compile('[\u0900-\u09ff]')


def plain(text):
    """The text as a reader sees it: without bidi marks or non-joiners, with the Arabic
    presentation forms the PDF's shaped glyphs read back as their letters."""
    text = unicodedata.normalize('NFKC', BIDI_MARKS.sub('', text)).replace(ZWNJ, '')
    return ' '.join(text.replace(NBSP, ' ').split())


def numbers_in(text):
    # int() reads the digits of every script, as the desktop may write them.
    return [int(number) for number in re.findall(r'\d+', text)]


# Arabic-Indic and Eastern Arabic-Indic digits and the Arabic percent sign.
OWN_DIGITS = re.compile('[\u0660-\u0669\u06f0-\u06f9\u066a]')
TO_ASCII = str.maketrans({**{chr(0x0660 + d): str(d) for d in range(10)},
                          **{chr(0x06f0 + d): str(d) for d in range(10)}, '\u066a': '%'})


def ascii_digits(text):
    return text.translate(TO_ASCII)


# ---- What an exercise is, read from quindle-sample's English question ----

FORMS = [
    ('calculation', re.compile(r'^Calculate (\d+)% of (\d+)$')),
    ('addition', re.compile(r'^Add (\d+)% to (\d+)$')),
    ('subtraction', re.compile(r'^Subtract (\d+)% from (\d+)$')),
    ('to_fraction', re.compile(r'^Convert (\d+)% into a fraction$')),
    ('to_percent', re.compile(r'^Convert (\d+)/(\d+) into a percentage$')),
]


def parse_question(question):
    for form, pattern in FORMS:
        match = pattern.match(question)
        if match:
            return form, [int(group) for group in match.groups()]
    raise AssertionError('not an exercise: ' + question)


def shortcut_divisor(percent):
    return {10: 10, 25: 4, 50: 2}.get(percent)


def expected_step_numbers(question, answer):
    """The numbers a right chain of steps names, by exact arithmetic: a
    tenth, a quarter or a half where the percentage is one, N × P : 100
    otherwise; a conversion through hundredths and the common divisor."""
    form, values = parse_question(question)
    if form in ('to_fraction', 'to_percent'):
        if form == 'to_fraction':
            percent = values[0]
            numerator, denominator = (int(part) for part in answer.split('/'))
        else:
            numerator, denominator = values
            percent = int(answer.rstrip('%'))
        common = 100 // denominator
        assert numerator * common == percent and denominator * common == 100, question
        return sorted([percent, percent, 100, numerator, denominator, common])
    percent, number = values
    divisor = shortcut_divisor(percent)
    assert number * percent % 100 == 0, question
    part = number * percent // 100
    chain = [[percent, number]]
    if divisor:
        chain.append([number])
    chain.append([number, divisor] if divisor else [number, percent, 100])
    chain.append([part])
    found = [n for step in chain for n in step]
    if form == 'calculation':
        assert str(part) == answer, question
        return sorted(found)
    result = number + part if form == 'addition' else number - part
    assert str(result) == answer, question
    return sorted(found + [number] * len(chain) + [result])


# ---- The PDF as pdftotext reads it ----

class Word:
    def __init__(self, x_min, y_min, x_max, y_max, text):
        self.x_min, self.y_min, self.x_max, self.y_max = x_min, y_min, x_max, y_max
        self.text = text

    @property
    def height(self):
        return self.y_max - self.y_min


class Page:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.words = []


def read_pdf(path):
    out = subprocess.run(['pdftotext', '-bbox', path, '-'], capture_output=True, text=True,
                         check=True).stdout
    pages = []
    for match in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">|'
                             r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="([\d.]+)">(.*?)</word>', out):
        if match.group(1):
            pages.append(Page(float(match.group(1)), float(match.group(2))))
        else:
            x0, y0, x1, y1 = (float(match.group(i)) for i in range(3, 7))
            pages[-1].words.append(Word(x0, y0, x1, y1, html.unescape(match.group(7))))
    return pages


def pdf_info(path):
    out = subprocess.run(['pdfinfo', path], capture_output=True, text=True, check=True).stdout
    return dict(line.split(':', 1) for line in out.splitlines() if ':' in line)


def footer_words(page):
    """The footer's small print: the lines at the foot of the page, up to the
    gap the layout keeps above them. By place, not by height: a script whose
    marks rise above and below the line (Devanagari, Bengali) has boxes as
    tall in the footer as Latin ones in the steps."""
    footer, top = [], None
    for word in sorted(page.words, key=lambda w: w.y_min, reverse=True):
        if top is not None and word.y_max < top - FOOTER_GAP:
            break
        footer.append(word)
        top = word.y_min if top is None else min(top, word.y_min)
    return footer


def body_words(page):
    """The words of a page above its footer."""
    footer = {id(w) for w in footer_words(page)}
    return [w for w in page.words if id(w) not in footer]


class Cell:
    def __init__(self, page, label):
        self.page, self.label, self.words = page, label, []

    @property
    def number(self):
        return int(self.label.text.strip('.'))

    def text(self, keep=lambda word: True):
        words = sorted((w for w in self.words if keep(w)), key=lambda w: (round(w.y_min), w.x_min))
        return ' '.join(w.text for w in words)


def cells_of(pages, right_to_left=False):
    """Every numbered cell in page order: a label such as "12." at a column's
    leading edge (the left one, or the right one on a right-to-left sheet,
    where pdftotext reads the label as ".12"), and the words after it and
    below it, up to the next label of that column; the footer's small print
    belongs to none."""
    cells = []
    label_pattern = r'\.\d+' if right_to_left else r'\d+\.'
    first_label = '.1' if right_to_left else '1.'

    def edge(word):
        # Measured from the leading edge, so that "after" grows either way.
        return round(-word.x_max if right_to_left else word.x_min, 1)

    for index, page in enumerate(pages):
        footer = {id(w) for w in footer_words(page)}
        labels = [w for w in page.words
                  if re.fullmatch(label_pattern, w.text) and id(w) not in footer]
        if index == 0:
            # The example above the exercises may end in a number and a full stop.
            firsts = [w.y_min for w in labels if ascii_digits(w.text) == first_label]
            labels = [w for w in labels if firsts and w.y_min >= min(firsts) - SLACK]
        starts = sorted({edge(w) for w in labels})
        columns = {start: sorted((w for w in labels if edge(w) == start),
                                 key=lambda w: w.y_min) for start in starts}
        page_cells = {id(label): Cell(index, label) for label in labels}
        for word in page.words:
            if id(word) in footer:
                continue
            start = max((s for s in starts if s <= edge(word) + SLACK), default=None)
            if start is None:
                continue
            # By the word's middle: a script whose vowel signs rise above the
            # Latin label's top still stands on the label's line.
            owner = None
            middle = (word.y_min + word.y_max) / 2
            for label in columns[start]:
                if label.y_min <= middle + SLACK:
                    owner = label
            if owner is not None and word is not owner:
                page_cells[id(owner)].words.append(word)
        cells += sorted(page_cells.values(), key=lambda c: (c.label.y_min, edge(c.label)))
    return cells


def split_sheet(cells):
    """The exercises' cells and the answer key's: each number's first cell and its second."""
    exercises, key, seen = [], [], set()
    for cell in cells:
        (key if cell.number in seen else exercises).append(cell)
        seen.add(cell.number)
    return exercises, key


def footer_of(page):
    words = sorted(footer_words(page),
                   key=lambda w: (round(w.y_min), w.x_min))
    return ' '.join(w.text for w in words)


# ---- The HTML as a parser reads it ----

class SheetReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.lang = None
        self.dir = None
        self.stack = []
        self.texts = {}
        self.exercises, self.answers, self.steps = [], [], []
        self.style = ''
        self.body = []  # every text a reader sees but the footer, in the order it stands
        self.attributes = []
        self.tags = []
        self.list = None
        self.list_styles = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.append(tag)
        self.attributes += list(attrs)
        if tag == 'html':
            self.lang = attrs.get('lang')
            self.dir = attrs.get('dir')
        if tag == 'ol':
            # A list's first class names it; the others place it on its printed page.
            self.list = (attrs.get('class') or '').split(' ')[0]
            self.list_styles.append(attrs.get('style') or '')
        if tag == 'li':
            if self.list == 'exercises':
                self.exercises.append('')
        self.stack.append((tag, attrs.get('class')))

    def handle_endtag(self, tag):
        while self.stack and self.stack.pop()[0] != tag:
            pass

    def handle_data(self, data):
        if not self.stack:
            return
        tag, cls = self.stack[-1]
        if tag not in ('style', 'title') and not any(t == 'footer' for t, c in self.stack):
            self.body.append(data)
        if tag == 'style':
            self.style += data
        elif tag in ('h1', 'h2', 'title'):
            self.texts.setdefault(tag, []).append(data)
        elif cls == 'answer':
            self.answers.append(data)
        elif cls == 'steps':
            self.steps.append(data)
        elif tag == 'li' and self.list == 'exercises':
            self.exercises[-1] += data


def page_footers(style):
    """The pages the HTML prints on, in order, as its page rules name them:
    each page's footer, or None for a page left blank."""
    names = re.findall(r'\.(page-\d+) \{ page: \1; \}', style)
    footers = dict(re.findall(r'@page (page-\d+) \{ @bottom-center \{ content: "([^"]*)";', style))
    return [footers.get(name) for name in names]


def read_html(path):
    reader = SheetReader()
    with open(path, encoding='utf-8') as stream:
        reader.feed(stream.read())
    reader.close()
    return reader


# ---- The translations, for what a sheet in a language must say ----

def translation_of(language, source):
    tree = ElementTree.parse(os.path.join(TS_DIR, f'quindle_{language}.ts'))
    for message in tree.iter('message'):
        if message.findtext('source') == source:
            return message.findtext('translation')
    raise AssertionError(f'{source} is not in the {language} translation')


def percent_first(language):
    """Whether the language writes a percentage's sign before its number, as
    its translation of the verdict's percentage says ("%25" in Turkish)."""
    if language == 'en':
        return False
    tree = ElementTree.parse(os.path.join(TS_DIR, f'quindle_{language}.ts'))
    for message in tree.iter('message'):
        if message.findtext('source') == '%1%' and message.find('comment') is None:
            written = message.findtext('translation')
            return written.find('%1') > written.find('%')
    return False


def shown_answer(answer, sign_first):
    """The answer as a sheet in that language writes it."""
    if sign_first and answer.endswith('%'):
        return '%' + answer[:-1]
    return answer


def right_to_left(language):
    """Whether the language's translation says it is written right to left."""
    if language == 'en':
        return False
    try:
        return translation_of(language, 'QT_LAYOUT_DIRECTION') == 'RTL'
    except AssertionError:
        return False


TITLES = {1: 'Percentage calculation', 2: 'Percentage operations', 3: 'Percentage conversion'}


class SheetCase(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def make(self, name, *args, language='en', paper_locale=None, desktop=None, extra=None):
        output = self.path(name)
        run = worksheet(*args, '--output', output, language=language, paper_locale=paper_locale,
                        desktop=desktop, extra=extra)
        self.assertEqual(run.returncode, 0, run.stderr)
        # A run that succeeds says nothing: standard error is for what went wrong.
        self.assertEqual(run.stderr, '')
        self.assertEqual(run.stdout, '')
        return output

    def check_pdf_against_sample(self, pdf, kind, numbers, percentages, count, seed, english,
                                 right_to_left=False, sign_first=False):
        expected = sample(kind, numbers, percentages, count, seed)
        pages = read_pdf(pdf)
        exercises, key = split_sheet(cells_of(pages, right_to_left))
        self.assertEqual([c.number for c in exercises], list(range(1, len(expected) + 1)))
        self.assertEqual([c.number for c in key], list(range(1, len(expected) + 1)))
        for cell, (question, answer) in zip(exercises, expected):
            written = plain(cell.text())
            if english:
                self.assertEqual(written, question)
            else:
                self.assertEqual(sorted(numbers_in(written)), sorted(numbers_in(question)), written)
        for cell, (question, answer) in zip(key, expected):
            # The answer stands on its label's line; a mark above an Arabic
            # letter makes a step's word as tall as the answer's.
            label = cell.label
            written = plain(cell.text(lambda w: w.height > STEPS_HEIGHT and
                                      label.y_min <= (w.y_min + w.y_max) / 2 <= label.y_max))
            shown = shown_answer(answer, sign_first)
            if OWN_DIGITS.search(written):
                # The Arabic percent sign after Arabic-Indic digits stands to
                # their left in a right-to-left line, read after the number.
                written = ascii_digits(written).replace(' ', '')
                written, shown = sorted(written), sorted(shown)
            self.assertEqual(written, shown, question)
            # The steps are the lines below it, in their smaller print; a step
            # holds its words together with no-break spaces, and one in a
            # script with marks above and below is as tall as the answer.
            steps = cell.text(lambda w: w.height <= STEPS_HEIGHT or
                              (w.y_min + w.y_max) / 2 > label.y_max)
            self.assertEqual(sorted(numbers_in(steps)), expected_step_numbers(question, answer),
                             f'{question}: {steps}')
        # The answer key starts on a page of its own, after the exercises,
        # and on an odd one, so that it is not on the back of a pupil's page:
        # a blank page stands before it where needed.
        self.assertLess(max(c.page for c in exercises), min(c.page for c in key))
        key_start = min(c.page for c in key)
        self.assertEqual(key_start % 2, 0, f'the key starts on page {key_start + 1}')
        for blank in pages[max(c.page for c in exercises) + 1:key_start]:
            self.assertEqual(blank.words, [])
        return pages


class Content(SheetCase):
    """The PDF and the HTML hold quindle-sample --distinct's exercises and
    answers, with steps that hold, for a table of tests, limits, counts and seeds."""
    ROWS = [
        (2, 1000, 400, 30, 7), (1, 1000, 400, 1, 0), (1, 100, 100, 262, 4294967295),
        (2, 100, 400, 57, 123), (3, 1000, 400, 78, 42), (3, 100, 100, 5, 9), (1, 1000, 100, 200, 31337),
    ]

    def test_pdf_holds_the_samples_exercises_with_sound_steps(self):
        for kind, numbers, percentages, count, seed in self.ROWS:
            with self.subTest(kind=kind, numbers=numbers, percentages=percentages, count=count, seed=seed):
                pdf = self.make('sheet.pdf', '--test', str(kind), '--numbers', str(numbers),
                                '--percentages', str(percentages), '--count', str(count),
                                '--seed', str(seed))
                pages = self.check_pdf_against_sample(pdf, kind, numbers, percentages, count, seed, True)
                # The pupils' pages name the test and the limits, not the
                # seed, which brings the key back; the key's pages name it.
                key_start = min(c.page for c in split_sheet(cells_of(pages))[1])
                pupils = [p for p in pages[:key_start] if p.words]
                key = pages[key_start:]
                for index, page in enumerate(pupils):
                    self.assertEqual(footer_of(page), f'{TITLES[kind]} · numbers up to {numbers}, '
                                     f'percentages up to {percentages} · '
                                     f'page {index + 1} of {len(pupils)}')
                for index, page in enumerate(key):
                    footer = footer_of(page)
                    self.assertIn(f'Seed {seed} · {TITLES[kind]} · numbers up to {numbers}, '
                                  f'percentages up to {percentages} · Quindle ', footer)
                    self.assertTrue(footer.endswith(f'page {index + 1} of {len(key)}'), footer)
                info = pdf_info(pdf)
                self.assertEqual(int(info['Pages']), len(pages))
                fonts = subprocess.run(['pdffonts', pdf], capture_output=True, text=True,
                                       check=True).stdout.splitlines()[2:]
                self.assertTrue(fonts)
                for font in fonts:
                    self.assertEqual(font.split()[-5], 'yes', 'not embedded: ' + font)

    def test_html_says_what_the_pdf_says(self):
        for kind, numbers, percentages, count, seed in self.ROWS:
            with self.subTest(kind=kind, count=count, seed=seed):
                expected = sample(kind, numbers, percentages, count, seed)
                sheet = read_html(self.make('sheet.html', '--test', str(kind), '--numbers', str(numbers),
                                            '--percentages', str(percentages), '--count', str(count),
                                            '--seed', str(seed)))
                self.assertEqual(sheet.lang, 'en')
                self.assertEqual(plain(''.join(sheet.texts['h1'])), TITLES[kind])
                self.assertEqual([plain(e) for e in sheet.exercises], [q for q, a in expected])
                self.assertEqual(sheet.answers, [a for q, a in expected])
                for steps, (question, answer) in zip(sheet.steps, expected):
                    self.assertEqual(sorted(numbers_in(steps)), expected_step_numbers(question, answer))
                # Self-contained: nothing to fetch, and the key on a new page in print.
                self.assertFalse({'src', 'href'} & set(sheet.attributes))
                self.assertFalse({'link', 'script', 'img', 'iframe', 'object'} & set(sheet.tags))
                self.assertNotIn('url(', sheet.style)
                self.assertNotIn('@import', sheet.style)
                print_rules = sheet.style[sheet.style.index('@media print'):]
                self.assertRegex(print_rules, r'section\.answer-key\s*\{[^}]*break-before:\s*page')

    def test_no_answers_leaves_the_key_out(self):
        pdf = self.make('sheet.pdf', '--test', '1', '--count', '20', '--seed', '5', '--no-answers')
        exercises, key = split_sheet(cells_of(read_pdf(pdf)))
        self.assertEqual(len(exercises), 20)
        self.assertEqual(key, [])
        sheet = read_html(self.make('sheet.html', '--test', '1', '--count', '20', '--seed', '5',
                                    '--no-answers'))
        self.assertEqual(len(sheet.exercises), 20)
        self.assertEqual(sheet.answers, [])

    def test_same_options_give_the_same_text(self):
        args = ('--test', '2', '--count', '40', '--seed', '99')
        first = subprocess.run(['pdftotext', self.make('a.pdf', *args), '-'], capture_output=True,
                               text=True, check=True).stdout
        second = subprocess.run(['pdftotext', self.make('b.pdf', *args), '-'], capture_output=True,
                                text=True, check=True).stdout
        self.assertEqual(first, second)
        with open(self.make('a.html', *args), encoding='utf-8') as a, \
                open(self.make('b.html', *args), encoding='utf-8') as b:
            self.assertEqual(a.read(), b.read())

    def test_without_a_seed_the_keys_footer_names_the_one_drawn(self):
        pdf = self.make('sheet.pdf', '--test', '1', '--count', '12')
        pages = read_pdf(pdf)
        self.assertNotIn('Seed', footer_of(pages[0]))
        footer = footer_of(pages[min(c.page for c in split_sheet(cells_of(pages))[1])])
        seed = int(re.match(r'Seed (\d+) ', footer).group(1))
        self.check_pdf_against_sample(pdf, 1, 1000, 400, 12, seed, True)


def letters(text):
    """The letters and marks of a text, each as often as it stands, with the
    compatibility forms (Arabic presentation forms, ligatures) folded."""
    return collections.Counter(c for c in unicodedata.normalize('NFKC', text)
                               if unicodedata.category(c)[0] in 'LM')


class WholeText(SheetCase):
    """Every text of every language drawn whole: the letters of the PDF's
    pages above their footers are exactly those of the HTML sheet, which a
    browser sets in any face that has them, for every test, in English and
    every language of the build."""

    def test_pdf_holds_every_letter_of_the_html(self):
        for language in ['en'] + LANGUAGES:
            for kind in (1, 2, 3):
                with self.subTest(language=language, kind=kind):
                    args = ('--test', str(kind), '--count', '20', '--seed', '7')
                    sheet = read_html(self.make('sheet.html', *args, language=language))
                    pages = read_pdf(self.make('sheet.pdf', *args, language=language))
                    drawn = letters(' '.join(w.text for p in pages for w in body_words(p)))
                    written = letters(''.join(sheet.body))
                    # A two-part Bengali vowel sign (ো) is drawn as its two
                    # parts on either side of the consonant and read back so.
                    written = collections.Counter(
                        ''.join(unicodedata.normalize('NFD', c) * n if SHAPED_SCRIPTS.match(c)
                                else c * n for c, n in written.items()))
                    missing = written - drawn
                    # Qt's PDF writer maps a conjunct or a reordered vowel
                    # sign back to one character only, so Devanagari and
                    # Bengali words read back short of letters they draw;
                    # every other letter of those sheets must still be there,
                    # and none drawn that the HTML lacks.
                    missing = collections.Counter({c: n for c, n in missing.items()
                                                   if not SHAPED_SCRIPTS.match(c)})
                    self.assertFalse(missing, 'not drawn: ' + ''.join(sorted(missing.elements())))
                    self.assertFalse(drawn - written,
                                     'drawn twice: ' + ''.join(sorted((drawn - written).elements())))


class Pinned(SheetCase):
    """The first exercises of a few seeds, as this release draws them: a
    release that changed them would no longer bring old sheets back."""
    PINNED = [
        ((2, 1000, 400, 7), [('Add 150% to 54', '135'), ('Add 50% to 70', '105'),
                             ('Subtract 40% from 665', '399')]),
        ((1, 1000, 400, 42), [('Calculate 60% of 780', '468'), ('Calculate 5% of 140', '7'),
                              ('Calculate 94% of 450', '423')]),
        ((3, 1000, 400, 1), [('Convert 18/25 into a percentage', '72%'),
                             ('Convert 3/10 into a percentage', '30%'),
                             ('Convert 15% into a fraction', '3/20')]),
        ((1, 100, 100, 4294967295), [('Calculate 52% of 50', '26'), ('Calculate 25% of 48', '12'),
                                     ('Calculate 20% of 85', '17')]),
        ((2, 100, 400, 0), [('Add 90% to 30', '57'), ('Add 95% to 20', '39'),
                            ('Subtract 25% from 44', '33')]),
    ]

    def test_first_exercises_of_pinned_seeds(self):
        for (kind, numbers, percentages, seed), first in self.PINNED:
            with self.subTest(kind=kind, numbers=numbers, percentages=percentages, seed=seed):
                sheet = read_html(self.make('sheet.html', '--test', str(kind), '--numbers',
                                            str(numbers), '--percentages', str(percentages),
                                            '--count', '3', '--seed', str(seed)))
                self.assertEqual(list(zip([plain(e) for e in sheet.exercises], sheet.answers)), first)
                self.assertEqual(sample(kind, numbers, percentages, 3, seed), first)


class Layout(SheetCase):
    """Every word inside the margins and no exercise split over two pages,
    for 1, 20 and 1000 exercises of each test (as many as the conversion test
    makes), in English and every language of the build."""

    def test_every_word_inside_the_margins(self):
        for language in ['en'] + LANGUAGES:
            for kind in (1, 2, 3):
                for count in (1, 20, 1000 if kind != 3 else 78):
                    with self.subTest(language=language, kind=kind, count=count):
                        pdf = self.make('sheet.pdf', '--test', str(kind), '--count', str(count),
                                        '--seed', '2024', language=language)
                        pages = self.check_pdf_against_sample(pdf, kind, 1000, 400, count, 2024,
                                                              language == 'en',
                                                              right_to_left(language),
                                                              percent_first(language))
                        for index, page in enumerate(pages):
                            for word in page.words:
                                where = f'page {index + 1}: {word.text}'
                                self.assertGreaterEqual(word.x_min, MARGIN - MARGIN_SLACK, where)
                                self.assertGreaterEqual(word.y_min, MARGIN - MARGIN_SLACK, where)
                                self.assertLessEqual(word.x_max, page.width - MARGIN + MARGIN_SLACK, where)
                                self.assertLessEqual(word.y_max, page.height - MARGIN + MARGIN_SLACK, where)
                            # Only the blank page before the key has none.
                            self.assertTrue(footer_of(page) or not page.words,
                                            f'page {index + 1} has no footer')
                        # A cell's words all lie on its label's page by construction; a cell
                        # cut at the page's edge loses words, which the checks above see.


class Languages(SheetCase):
    """A sheet per language of the build's list, in that language, on the
    paper its locale expects, and the desktop's paper for a table of locales."""

    def test_each_language_speaks_on_its_paper(self):
        for language in LANGUAGES:
            territory = language.split('_')[1] if '_' in language else language.upper()
            locale = f'{language.split("_")[0]}_{territory}.UTF-8'
            paper = 'letter' if territory in ('US', 'CA', 'MX') else 'A4'
            with self.subTest(language=language, locale=locale):
                pdf = self.make('sheet.pdf', '--test', '2', '--count', '20', '--seed', '7',
                                language=language, paper_locale=locale)
                info = pdf_info(pdf)
                self.assertIn(f'({paper})', info['Page size'])
                text = plain(subprocess.run(['pdftotext', pdf, '-'], capture_output=True,
                                            text=True, check=True).stdout)
                for source in ('Percentage operations', 'Answer key', 'Name:'):
                    wanted = plain(translation_of(language, source))
                    if not SHAPED_SCRIPTS.search(wanted):
                        self.assertIn(wanted, text, source)
                # Every word of the example is drawn: a face without the
                # script's letters draws none, and pdftotext reads none back.
                # (It reads a word with a vowel sign, such as أنقِص, in pieces,
                # and a Devanagari or Bengali word incomplete; the HTML sheet
                # carries those.)
                example = plain(translation_of(language, 'Ex: Subtract 5% from 60; result = 57.'))
                for word in example.split():
                    if any(unicodedata.category(c) == 'Mn' for c in word):
                        continue
                    if SHAPED_SCRIPTS.search(word):
                        continue
                    for letters in re.findall(r'[^\W\d_]+', word):
                        self.assertIn(letters, text, example)
                self.assertNotIn('Answer key', text)
                sheet = read_html(self.make('sheet.html', '--test', '2', '--count', '20',
                                            '--seed', '7', language=language))
                self.assertEqual(sheet.lang, language.replace('_', '-'))
                self.assertEqual(sheet.dir, 'rtl' if right_to_left(language) else 'ltr')
                self.assertEqual(plain(''.join(sheet.texts['h1'])),
                                 plain(translation_of(language, 'Percentage operations')))

    # The face each script is drawn in beside Liberation Sans, by the name
    # the PDF embeds it under; the CJK faces each cover the others' scripts
    # too, so a sheet must embed its own language's and no other.
    SCRIPT_FACES = {'ar': 'DejaVuSans', 'fa': 'DejaVuSans', 'zh_CN': 'WenQuanYiMicroHei',
                    'hi': 'Lohit-Devanagari', 'bn': 'Lohit-Bengali', 'ja': 'IPAexGothic',
                    'ko': 'NanumGothic'}
    CJK_FACES = {'WenQuanYiMicroHei', 'IPAexGothic', 'NanumGothic'}

    def test_each_script_in_the_face_of_its_language(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                pdf = self.make('sheet.pdf', '--test', '2', '--count', '20', '--seed', '7',
                                language=language)
                fonts = {line.split()[0].split('+')[-1] for line in subprocess.run(
                    ['pdffonts', pdf], capture_output=True, text=True,
                    check=True).stdout.splitlines()[2:]}
                wanted = self.SCRIPT_FACES.get(language)
                if wanted is not None:
                    self.assertIn(wanted, fonts)
                self.assertEqual({f for f in fonts if f.startswith(tuple(self.CJK_FACES))} != set(),
                                 wanted in self.CJK_FACES, fonts)
                # DejaVu Sans lends a sign such as the footer's middle dot to
                # a run of a script whose own face lacks it.
                self.assertTrue(all(f.startswith(('LiberationSans', 'DejaVuSans',
                                                  wanted or 'LiberationSans')) for f in fonts),
                                fonts)

    def test_a_desktop_with_digits_of_its_own_gets_a_sheet_in_them(self):
        # An Egyptian desktop writes Arabic-Indic digits, as the trainer shows
        # them there: every number of the sheet is written in them, the
        # exercises, answers and steps, the labels, the score box and the
        # footers; a Moroccan desktop writes 0-9 as the trainer does.
        for kind in (1, 2, 3):
            for desktop, own in (('ar_EG.UTF-8', True), ('ar_MA.UTF-8', False)):
                with self.subTest(kind=kind, desktop=desktop):
                    pdf = self.make('sheet.pdf', '--test', str(kind), '--count', '20', '--seed', '7',
                                    language='ar', desktop=desktop)
                    text = subprocess.run(['pdftotext', pdf, '-'], capture_output=True, text=True,
                                          check=True).stdout
                    if own:
                        self.assertIsNone(re.search('[0-9]', text), re.findall('.{9}[0-9]', text)[:3])
                        self.assertRegex(text, '[\u0660-\u0669]')
                    else:
                        self.assertIsNone(OWN_DIGITS.search(text))
                    self.check_pdf_against_sample(pdf, kind, 1000, 400, 20, 7, False, True)
                    sheet = read_html(self.make('sheet.html', '--test', str(kind), '--count', '20',
                                                '--seed', '7', language='ar', desktop=desktop))
                    expected = sample(kind, 1000, 400, 20, 7)
                    self.assertEqual([ascii_digits(plain(a)).replace('%', '') for a in sheet.answers],
                                     [a.replace('%', '') for q, a in expected])
                    self.assertEqual(bool(OWN_DIGITS.search(''.join(sheet.body))), own)
                    self.assertEqual(bool(re.search('[0-9]', ''.join(sheet.body))), not own)
                    # The printed footers and the lists' numbers too.
                    footers = ''.join(f for f in page_footers(sheet.style) if f)
                    self.assertEqual(bool(OWN_DIGITS.search(footers)), own)
                    self.assertEqual(bool(re.search('[0-9]', footers)), not own)
                    self.assertTrue(sheet.list_styles)
                    for list_style in sheet.list_styles:
                        self.assertEqual('arabic-indic' in list_style, own)

    PAPERS = [
        (None, None, 'A4'), ('en_US.UTF-8', None, 'letter'), ('fr_CA.UTF-8', None, 'letter'),
        ('es_MX', None, 'letter'), ('en_GB.UTF-8', None, 'A4'), ('de_DE.UTF-8@euro', None, 'A4'),
        ('C', None, 'A4'), ('pt_BR.UTF-8', None, 'A4'),
        ('en_US.UTF-8', 'a4', 'A4'), ('de_DE.UTF-8', 'letter', 'letter'),
    ]

    def test_paper_follows_the_desktop_unless_chosen(self):
        for locale, chosen, paper in self.PAPERS:
            with self.subTest(locale=locale, chosen=chosen):
                args = ['--count', '1', '--seed', '1'] + (['--paper', chosen] if chosen else [])
                info = pdf_info(self.make('sheet.pdf', *args, paper_locale=locale))
                self.assertIn(f'({paper})', info['Page size'])
                width, height = (float(n) for n in re.findall(r'[\d.]+', info['Page size'])[:2])
                self.assertEqual((round(width), round(height)), PAPER[paper])


class DesktopPaper(SheetCase):
    """The desktop's paper as the C library gives it: the locale's own
    LC_PAPER where that locale is installed (built here with localedef into a
    folder of the test's own, named by LOCPATH), the territory's paper where
    it is not, and LC_ALL over LC_PAPER over LANG either way."""
    # Installed name: the locale source it is built from. de_AT from en_US's
    # and es_VE from de_DE's, so that only the installed data gives their paper.
    INSTALLED = {'en_US.UTF-8': 'en_US', 'en_GB.UTF-8': 'en_GB', 'de_AT.UTF-8': 'en_US',
                 'es_VE.UTF-8': 'de_DE'}
    # (LC_ALL, LC_PAPER, LANG): the paper. es_CL, fil_PH and fr_FR are not installed.
    CASES = [
        ((None, 'en_US.UTF-8', None), 'letter'), ((None, 'en_GB.UTF-8', None), 'A4'),
        ((None, 'es_CL.UTF-8', None), 'letter'), ((None, 'fil_PH', None), 'letter'),
        ((None, 'fr_FR.UTF-8', None), 'A4'),
        ((None, 'de_AT.UTF-8', None), 'letter'), ((None, 'es_VE.UTF-8', None), 'A4'),
        # A British desktop with American paper prints Letter, and the other way round.
        ((None, 'en_US.UTF-8', 'en_GB.UTF-8'), 'letter'), ((None, 'en_GB.UTF-8', 'en_US.UTF-8'), 'A4'),
        ((None, 'es_CL.UTF-8', 'fr_FR.UTF-8'), 'letter'), ((None, 'fr_FR.UTF-8', 'es_CL.UTF-8'), 'A4'),
        ((None, 'en_GB.UTF-8', 'es_CL.UTF-8'), 'A4'), ((None, 'es_CL.UTF-8', 'en_GB.UTF-8'), 'letter'),
        (('en_GB.UTF-8', 'en_US.UTF-8', None), 'A4'), (('fr_FR.UTF-8', 'es_CL.UTF-8', None), 'A4'),
        (('en_US.UTF-8', 'en_GB.UTF-8', 'en_GB.UTF-8'), 'letter'),
        (('es_CL.UTF-8', 'en_GB.UTF-8', None), 'letter'),
        ((None, '', 'en_US.UTF-8'), 'letter'), (('', None, 'es_CL.UTF-8'), 'letter'),
        ((None, None, None), 'A4'), (('C.UTF-8', 'en_US.UTF-8', None), 'A4'),
    ]

    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.TemporaryDirectory()
        for name, source in cls.INSTALLED.items():
            subprocess.run(['localedef', '-i', source, '-f', 'UTF-8',
                            os.path.join(cls.locales.name, name)],
                           check=True, capture_output=True, env=environment())

    @classmethod
    def tearDownClass(cls):
        cls.locales.cleanup()

    def test_paper_as_the_c_library_gives_it(self):
        for (lc_all, lc_paper, lang), paper in self.CASES:
            with self.subTest(LC_ALL=lc_all, LC_PAPER=lc_paper, LANG=lang):
                extra = {'LOCPATH': self.locales.name}
                for variable, value in (('LC_ALL', lc_all), ('LC_PAPER', lc_paper), ('LANG', lang)):
                    if value is not None:
                        extra[variable] = value
                info = pdf_info(self.make('sheet.pdf', '--count', '1', '--seed', '1', extra=extra))
                self.assertIn(f'({paper})', info['Page size'])


class Title(SheetCase):
    """The title is text: escaped in the HTML, drawn as typed in the PDF,
    wrapped inside the margins, refused over 200 characters."""
    TITLES = ['<b>Test</b> & "quiz"', "Übung 7 – Prozente: ½ & ¼ 'schwer'",
              'A long title ' * 15 + 'end', 'x' * 200]

    def test_title_is_shown_as_typed(self):
        for title in self.TITLES:
            with self.subTest(title=title[:30]):
                pdf = self.make('sheet.pdf', '--title', title, '--count', '3', '--seed', '3')
                pages = read_pdf(pdf)
                big = [w.text for w in pages[0].words if w.height > 17]
                self.assertEqual(''.join(big), title.replace(' ', ''))
                for word in pages[0].words:
                    self.assertLessEqual(word.x_max, pages[0].width - MARGIN + MARGIN_SLACK, word.text)
                self.assertEqual(pdf_info(pdf)['Title'].strip(), title)
                sheet = read_html(self.make('sheet.html', '--title', title, '--count', '3'))
                self.assertEqual(''.join(sheet.texts['h1']), title)
                self.assertEqual(''.join(sheet.texts['title']), title)
                self.assertNotIn('b', sheet.tags)


CHROMIUM = os.environ.get('QUINDLE_CHROMIUM', '')


def print_in_chromium(page, pdf, scratch):
    """Prints an HTML file to PDF as a teacher's Chromium prints it, without
    the browser's own header and footer (the date and the file's address)."""
    if not os.access(CHROMIUM, os.X_OK):
        raise AssertionError('no Chromium to print with; scripts/install-deps.sh installs it')
    profile = tempfile.mkdtemp(dir=scratch)
    args = [CHROMIUM, '--headless', '--disable-gpu', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            f'--user-data-dir={profile}', '--no-pdf-header-footer', f'--print-to-pdf={pdf}']
    # Chromium's sandbox refuses to start as root; anyone else keeps it.
    if os.geteuid() == 0:
        args.append('--no-sandbox')
    env = dict(os.environ, HOME=profile)
    run = subprocess.run(args + ['file://' + os.path.abspath(page)], capture_output=True,
                         text=True, timeout=120, env=env)
    if run.returncode != 0 or not os.path.exists(pdf):
        raise AssertionError(f'Chromium did not print {page}: {run.stderr[-2000:]}')


class BrowserPrint(SheetCase):
    """The HTML sheet printed from a real browser (headless Chromium), read
    back page by page: the sheet's paper, its face in the footer too, the
    footer once on every page, the key on a page of its own and in columns,
    so that it needs no more pages than the PDF's key, and a right-to-left
    sheet set from the right margin."""
    # The seeds are numbers no exercise or step of these sheets names, so
    # that each one found on a page is the footer's.
    ROWS = [('en', 3, 30, 90417, None), ('en', 2, 50, 70321, 'letter'),
            ('ar', 2, 30, 80713, None), ('he', 1, 40, 60229, None), ('de', 1, 1000, 91703, None)]

    def test_printed_sheet_keeps_its_pages(self):
        for language, kind, count, seed, paper in self.ROWS:
            with self.subTest(language=language, kind=kind, count=count):
                args = ['--test', str(kind), '--count', str(count), '--seed', str(seed)]
                if paper:
                    args += ['--paper', paper]
                page = self.make('sheet.html', *args, language=language)
                printed = self.path('printed.pdf')
                print_in_chromium(page, printed, self.folder.name)
                pages = read_pdf(printed)
                sheet_pages = read_pdf(self.make('sheet.pdf', *args, language=language))
                rtl = right_to_left(language)

                self.assertIn(f'({paper or "A4"})', pdf_info(printed)['Page size'])
                fonts = subprocess.run(['pdffonts', printed], capture_output=True, text=True,
                                       check=True).stdout.splitlines()[2:]
                for font in fonts:
                    self.assertNotIn('Serif', font)
                    self.assertEqual(font.split()[-5], 'yes', 'not embedded: ' + font)

                # The key's heading stands at the top of a page after the
                # exercises: the headings are the words a size below the title's.
                # A word with a mark above or below its letters (an Arabic
                # vowel sign) stands taller than its size, so only unmarked
                # words tell the sizes.
                def unmarked(word):
                    return not any(unicodedata.category(c) == 'Mn' for c in word.text)
                sizes = sorted({round(w.height, 1) for w in pages[0].words if unmarked(w)},
                               reverse=True)
                heading = next(size for size in sizes if size < sizes[0] * 0.9)
                headings = [(index, w) for index, p in enumerate(pages) for w in p.words
                            if unmarked(w) and abs(w.height - heading) < 0.3]
                key_page, key_heading = headings[-1]
                self.assertGreater(key_page, headings[0][0])
                self.assertAlmostEqual(min(w.y_min for w in pages[key_page].words),
                                       key_heading.y_min, delta=SLACK)
                sheet_key_page = min(
                    c.page for c in split_sheet(cells_of(sheet_pages, rtl))[1])
                self.assertLessEqual(len(pages) - key_page, len(sheet_pages) - sheet_key_page)
                # In columns: its first page has words either side of the middle.
                middle = pages[key_page].width / 2
                self.assertTrue(any(w.x_max < middle for w in pages[key_page].words))
                self.assertTrue(any(w.x_min > middle for w in pages[key_page].words
                                    if w.y_min < pages[key_page].height - MARGIN))

                # The footer: once on every page, in the bottom margin, with
                # the page's number and the count of pages; the seed on the
                # key's pages only, as in the PDF.
                # The PDF's pupil footer without its page and count of pages;
                # the pupils' pages are counted apart from the key's, and a
                # page left blank before the key has no footer.
                pupil_pages = len([p for p in sheet_pages[:sheet_key_page] if p.words])
                pupil_footer = numbers_in(footer_of(sheet_pages[0]))
                for number in (1, pupil_pages):
                    pupil_footer.remove(number)
                self.assertNotIn(seed, pupil_footer)
                self.assertEqual(key_page % 2, 0, f'the key starts on page {key_page + 1}')
                for index, printed_page in enumerate(pages):
                    where = f'page {index + 1}'
                    bottom = [w for w in printed_page.words
                              if w.y_min > printed_page.height - MARGIN - SLACK]
                    body = [w for w in printed_page.words if w not in bottom]
                    found = numbers_in(' '.join(w.text for w in bottom))
                    if pupil_pages <= index < key_page:
                        self.assertEqual(printed_page.words, [], where)
                        continue
                    self.assertEqual(found.count(seed), 1 if index >= key_page else 0, where)
                    if index < key_page:
                        self.assertEqual(sorted(found),
                                         sorted(pupil_footer + [index + 1, pupil_pages]), where)
                    else:
                        self.assertTrue({index - key_page + 1, len(pages) - key_page}
                                        <= set(found), where)
                    self.assertNotIn(seed, numbers_in(' '.join(w.text for w in body)), where)

                # The title starts at the leading margin: the right one in Arabic and Hebrew.
                title = [w for w in pages[0].words if w.height > sizes[0] - 0.3]
                if rtl:
                    self.assertAlmostEqual(max(w.x_max for w in title),
                                           pages[0].width - MARGIN, delta=1)
                else:
                    self.assertAlmostEqual(min(w.x_min for w in title), MARGIN, delta=1)


class BrowserParity(SheetCase):
    """Printed double-sided from a browser that takes a break to a right-hand
    page as a plain page break (Chromium), the HTML still starts each version
    and the key on an odd page, with a blank page of its own before it where
    needed, and prints exactly the PDF's pages: as many, blank where the
    PDF's are, each with the numbers of the PDF's footer. A one-page sheet in
    every language, either direction, and longer sheets and class sets."""
    TITLE = 'Quiz'
    # (language, tests, count, versions, seed, other options); the seeds are
    # numbers no exercise, step or footer of these sheets names but the key's.
    ROWS = ([(language, '3', 20, 1, 60229, []) for language in ['en'] + LANGUAGES] +
            [('en', '1', 120, 1, 70321, []), ('he', '2', 90, 1, 80713, []),
             ('ar', '1', 30, 3, 90417, []), ('en', '2', 50, 3, 91703, []),
             ('fa', '3', 70, 2, 60229, []), ('ja', '1', 12, 4, 70321, []),
             ('hi', '2', 60, 2, 80713, []), ('zh_CN', '2', 100, 2, 90417, []),
             ('de', '1', 80, 1, 91703, ['--room', 'large', '--paper', 'letter']),
             ('ko', '1,2,3', 45, 1, 60229, ['--room', 'large']),
             ('tr', '3', 60, 1, 70321, ['--room', 'small'])])

    def test_every_part_starts_on_an_odd_page(self):
        for language, tests, count, versions, seed, other in self.ROWS:
            with self.subTest(language=language, tests=tests, count=count, versions=versions,
                              other=other):
                args = ['--test', tests, '--count', str(count), '--versions', str(versions),
                        '--seed', str(seed), '--title', self.TITLE] + other
                printed = self.path('printed.pdf')
                print_in_chromium(self.make('sheet.html', *args, language=language), printed,
                                  self.folder.name)
                pages = read_pdf(printed)
                sheet_pages = read_pdf(self.make('sheet.pdf', *args, language=language))

                def footer_numbers(page):
                    return sorted(numbers_in(' '.join(
                        w.text for w in page.words if w.y_min > page.height - MARGIN - SLACK)))

                # Each version's first page carries the title, the key's the seed.
                starts = [i for i, p in enumerate(pages) if any(w.text == self.TITLE
                                                                for w in p.words)]
                key = next(i for i, p in enumerate(pages) if seed in footer_numbers(p))
                self.assertEqual(len(starts), versions)
                self.assertLess(starts[-1], key)
                for start in starts + [key]:
                    self.assertEqual(start % 2, 0, f'a part starts on page {start + 1}')
                blanks = [i for i, p in enumerate(pages) if not p.words]
                for blank in blanks:
                    self.assertIn(blank + 1, starts + [key], f'page {blank + 1} is blank')

                self.assertEqual(len(pages), len(sheet_pages))
                self.assertEqual(blanks, [i for i, p in enumerate(sheet_pages) if not p.words])
                for index, (page, sheet_page) in enumerate(zip(pages, sheet_pages)):
                    if page.words:
                        self.assertEqual(footer_numbers(page),
                                         sorted(numbers_in(footer_of(sheet_page))),
                                         f'page {index + 1}')


def pdf_text(path):
    return subprocess.run(['pdftotext', path, '-'], capture_output=True, text=True,
                          check=True).stdout


def score_box(page):
    """The words on the score's line right of "Score:", or nothing."""
    label = next((w for w in page.words if w.text == 'Score:'), None)
    if label is None:
        return None
    line = [w for w in page.words if abs(w.y_min - label.y_min) < 3 and w.x_min >= label.x_min]
    return ' '.join(w.text for w in sorted(line, key=lambda w: w.x_min))


def parts_of(pages):
    """The pages of each version and the key's, as their footers name them
    ("Version 2 of 4", "Seed 7"), each part's first page's index, and the
    blank pages: the pages of a class set read back."""
    parts, starts, blanks = collections.OrderedDict(), {}, []
    for index, page in enumerate(pages):
        if not page.words:
            blanks.append(index)
            continue
        footer = footer_of(page)
        version = re.search(r'Version (\d+) of (\d+)', footer)
        name = 'key' if footer.startswith('Seed ') else int(version.group(1)) if version else 1
        parts.setdefault(name, []).append(page)
        starts.setdefault(name, index)
    return parts, starts, blanks


class ClassSet(SheetCase):
    """A class set: versions of one sheet, each the single sheet of its own
    seed and starting on an odd page; the key with each version's answers
    under its name, in the same file or one of its own; mixed tests; the
    score box; the room to work; the seed on the key's pages only."""
    # (tests, count, versions, seed): the last row's seeds wrap round 2^32.
    ROWS = [('2', 12, 3, 40), ('3,1', 30, 2, 8), ('1', 50, 4, 4294967294), ('1,2,3', 7, 1, 5)]

    def check_versions(self, pages, tests, count, versions, seed, key_apart=None):
        parts, starts, blanks = parts_of(pages)
        names = list(range(1, versions + 1))
        self.assertEqual(list(parts), names + ([] if key_apart else ['key']))
        # Every part starts on an odd page, a blank page before it where needed.
        for name, start in starts.items():
            self.assertEqual(start % 2, 0, f'{name} starts on page {start + 1}')
        for blank in blanks:
            self.assertIn(blank + 1, starts.values(), f'page {blank + 1} is blank')
        for version in names:
            version_seed = (seed + version - 1) % 2 ** 32
            expected = sample(tests, 1000, 400, count, version_seed)
            own = parts[version]
            cells = cells_of(own)
            self.assertEqual([plain(c.text()) for c in cells], [q for q, a in expected])
            for index, page in enumerate(own):
                footer = footer_of(page)
                self.assertNotIn('Seed', footer)
                if version_seed > 1000:  # beyond the limits and pages the footer names
                    self.assertNotIn(version_seed, numbers_in(footer))
                named = f' · Version {version} of {versions}' if versions > 1 else ''
                self.assertTrue(footer.endswith(f'{named} · page {index + 1} of {len(own)}'),
                                footer)
            first = plain(' '.join(w.text for w in own[0].words))
            self.assertEqual(score_box(own[0]), f'Score: / {count}')
            if versions > 1:
                self.assertIn(f'Version {version} of {versions}', first.split('Name:')[0])
            for page in own[1:]:
                self.assertNotIn('Score:', ' '.join(w.text for w in page.words))
        key = key_apart if key_apart is not None else parts['key']
        self.check_key(key, tests, count, versions, seed)

    def check_key(self, key, tests, count, versions, seed):
        """Each version's answers, in order under its name, every step sound."""
        for index, page in enumerate(key):
            footer = footer_of(page)
            self.assertTrue(footer.startswith(f'Seed {seed} · '), footer)
            self.assertTrue(footer.endswith(f'page {index + 1} of {len(key)}'), footer)
        text = plain(' '.join(w.text for p in key for w in p.words))
        cells = cells_of(key)
        for version in range(1, versions + 1):
            version_seed = (seed + version - 1) % 2 ** 32
            if versions > 1:
                self.assertIn(f'Version {version} of {versions} · seed {version_seed}', text)
            expected = sample(tests, 1000, 400, count, version_seed)
            own, cells = cells[:count], cells[count:]
            self.assertEqual([c.number for c in own], list(range(1, count + 1)))
            for cell, (question, answer) in zip(own, expected):
                label = cell.label
                self.assertEqual(plain(cell.text(lambda w: w.height > STEPS_HEIGHT and
                                                 label.y_min <= (w.y_min + w.y_max) / 2
                                                 <= label.y_max)), answer, question)
                steps = cell.text(lambda w: w.height <= STEPS_HEIGHT)
                self.assertEqual(sorted(numbers_in(steps)), expected_step_numbers(question, answer),
                                 f'{question}: {steps}')
        self.assertEqual(cells, [])

    def test_each_version_is_the_sheet_of_its_seed(self):
        for tests, count, versions, seed in self.ROWS:
            with self.subTest(tests=tests, versions=versions, seed=seed):
                pdf = self.make('set.pdf', '--test', tests, '--count', str(count), '--versions',
                                str(versions), '--seed', str(seed))
                pages = read_pdf(pdf)
                self.assertEqual(int(pdf_info(pdf)['Pages']), len(pages))
                self.check_versions(pages, tests, count, versions, seed)
                # Any version made alone with its own seed is that version.
                last = (seed + versions - 1) % 2 ** 32
                alone = read_pdf(self.make('alone.pdf', '--test', tests, '--count', str(count),
                                           '--seed', str(last)))
                self.assertEqual([plain(c.text()) for c in cells_of(parts_of(pages)[0][versions])],
                                 [plain(c.text()) for c in split_sheet(cells_of(alone))[0]])

    def test_the_key_apart(self):
        for tests, count, versions, seed in self.ROWS[:3]:
            for key_name in ('key.pdf', 'key.html'):
                with self.subTest(tests=tests, versions=versions, key=key_name):
                    key = self.path(key_name)
                    pdf = self.make('set.pdf', '--test', tests, '--count', str(count), '--versions',
                                    str(versions), '--seed', str(seed), '--key', key)
                    self.assertNotIn('Seed', pdf_text(pdf))
                    self.assertNotIn('Answer key', pdf_text(pdf))
                    if key_name.endswith('.pdf'):
                        pages = read_pdf(key)
                        self.assertEqual(plain(' '.join(w.text for w in pages[0].words
                                                        if w.height > 17)),
                                         'Mixed percentage exercises' if ',' in tests else
                                         TITLES[int(tests)])
                        self.check_versions(read_pdf(pdf), tests, count, versions, seed,
                                            key_apart=pages)
                    else:
                        sheet = read_html(key)
                        self.assertEqual(sheet.exercises, [])
                        expected = [a for v in range(versions)
                                    for q, a in sample(tests, 1000, 400, count, (seed + v) % 2 ** 32)]
                        self.assertEqual(sheet.answers, expected)
                        self.assertIn(f'Seed {seed} · ', sheet.style)
                    # The HTML pupils' file holds no key and no seed either.
                    page = read_html(self.make('set.html', '--test', tests, '--count', str(count),
                                               '--versions', str(versions), '--seed', str(seed),
                                               '--key', key))
                    self.assertEqual(page.answers, [])
                    self.assertNotIn('Seed', page.style + ''.join(page.body))
                    self.assertEqual(len(page.exercises), count * versions)

    def test_html_says_what_the_pdf_says(self):
        for tests, count, versions, seed in self.ROWS:
            with self.subTest(tests=tests, versions=versions, seed=seed):
                sheet = read_html(self.make('set.html', '--test', tests, '--count', str(count),
                                            '--versions', str(versions), '--seed', str(seed)))
                expected = [sample(tests, 1000, 400, count, (seed + v) % 2 ** 32)
                            for v in range(versions)]
                self.assertEqual([plain(e) for e in sheet.exercises],
                                 [q for version in expected for q, a in version])
                self.assertEqual(sheet.answers, [a for version in expected for q, a in version])
                for steps, (question, answer) in zip(sheet.steps,
                                                     [e for version in expected for e in version]):
                    self.assertEqual(sorted(numbers_in(steps)), expected_step_numbers(question, answer))
                body = plain(' '.join(sheet.body))
                self.assertEqual(body.count(f'Score: / {count}'), versions)
                # Each test's description once per version.
                self.assertEqual(len(sheet.texts.get('h1', [])), versions)
                if versions > 1:
                    for version in range(1, versions + 1):
                        self.assertEqual(body.count(f'Version {version} of {versions}'), 2)
                # In print each version and the key start a right-hand page,
                # each with its own footer: the seed in the key's only.
                print_rules = sheet.style[sheet.style.index('@media print'):]
                self.assertRegex(print_rules, r'section\.version \+ section\.version, '
                                              r'section\.answer-key \{[^}]*break-before: recto')
                # The HTML prints on the PDF's pages, with the PDF's footer on
                # each and its blank pages, whose parts the PDF's checks read.
                pdf = self.make('set.pdf', '--test', tests, '--count', str(count), '--versions',
                                str(versions), '--seed', str(seed))
                self.assertEqual([f and ' '.join(f.split()) for f in page_footers(sheet.style)],
                                 [footer_of(p) if p.words else None for p in read_pdf(pdf)])

    def test_mixed_sheets_describe_each_test(self):
        descriptions = {}
        for kind in (1, 2, 3):
            sheet = read_html(self.make('one.html', '--test', str(kind), '--count', '1'))
            descriptions[kind] = [sheet.body[i] for i in range(len(sheet.body))
                                  if sheet.body[i].startswith('Ex: ')][0]
        for tests in ('3,1', '1,2,3', '2,3'):
            with self.subTest(tests=tests):
                text = plain(pdf_text(self.make('mixed.pdf', '--test', tests, '--count', '9',
                                                '--seed', '3')))
                for kind in (1, 2, 3):
                    self.assertEqual(plain(descriptions[kind]) in text, str(kind) in tests, kind)
                self.assertTrue(text.startswith('Mixed percentage exercises'))

    def test_room_to_work(self):
        # Small fits the most exercises on a page, large the fewest, with
        # several lines of room under each.
        on_first = {}
        for room in ('small', 'medium', 'large'):
            pages = read_pdf(self.make(f'{room}.pdf', '--test', '1', '--count', '60', '--seed', '1',
                                       '--room', room, '--no-answers'))
            on_first[room] = len([c for c in cells_of(pages) if c.page == 0])
            rows = sorted({round(c.label.y_min) for c in cells_of(pages) if c.page == 1})
            if room == 'large':
                self.assertGreater(rows[1] - rows[0], 4 * 11)
        default = read_pdf(self.make('default.pdf', '--test', '1', '--count', '60', '--seed', '1',
                                     '--no-answers'))
        self.assertGreater(on_first['small'], on_first['medium'])
        self.assertGreater(on_first['medium'], on_first['large'])
        self.assertEqual(len([c for c in cells_of(default) if c.page == 0]), on_first['medium'])
        margins = {room: re.search(r'ol\.exercises li \{ margin-bottom: ([\d.]+)em',
                                   read_html(self.make(f'{room}.html', '--room', room)).style)
                   for room in ('small', 'medium', 'large')}
        sizes = [float(margins[room].group(1)) for room in ('small', 'medium', 'large')]
        self.assertEqual(sizes, sorted(set(sizes)))


class CommandLine(SheetCase):
    """The conventions people type: --option=value, -o, --paper in any case,
    -h and --help beside other options, --version."""
    SPELLINGS = [
        ['--count=5', '--seed=3', '--test=2'],
        ['--count', '5', '--seed', '3', '--test', '2'],
        ['--test', '2', '--seed=3', '--count', '5'],
    ]
    OPTIONS = ['--test', '--count', '--numbers', '--percentages', '--seed', '--title', '--paper',
               '--no-answers', '--output', '-o', '--help', '-h', '--version']

    def text_of(self, pdf):
        return subprocess.run(['pdftotext', pdf, '-'], capture_output=True, text=True,
                              check=True).stdout

    def test_every_spelling_gives_the_same_sheet(self):
        expected = self.text_of(self.make('canonical.pdf', *self.SPELLINGS[1]))
        for index, spelling in enumerate(self.SPELLINGS):
            for output in (['--output', self.path(f'{index}.pdf')], [f'--output={self.path(f"{index}.pdf")}'],
                           ['-o', self.path(f'{index}.pdf')]):
                with self.subTest(args=' '.join(spelling + output[:1])):
                    run = worksheet(*spelling, *output)
                    self.assertEqual((run.returncode, run.stderr, run.stdout), (0, '', ''))
                    self.assertEqual(self.text_of(self.path(f'{index}.pdf')), expected)

    def test_paper_in_any_case(self):
        for name, paper in (('A4', 'A4'), ('a4', 'A4'), ('LETTER', 'letter'), ('Letter', 'letter')):
            with self.subTest(paper=name):
                info = pdf_info(self.make('sheet.pdf', '--count', '1', '--paper', name))
                self.assertIn(f'({paper})', info['Page size'])

    def test_help_names_every_option_with_a_sentence(self):
        for args in (['--help'], ['-h'], ['--count', '5', '--help'], ['-h', '--output', 'x.pdf'],
                     ['--count', '0', '--help'], ['--version', '--help']):
            with self.subTest(args=' '.join(args)):
                run = worksheet(*args)
                self.assertEqual((run.returncode, run.stderr), (0, ''))
                self.assertEqual(os.listdir(self.folder.name), [])
                lines = run.stdout.splitlines()
                self.assertTrue(lines[0].startswith('usage: quindle-worksheet'), lines[0])
                for option in self.OPTIONS:
                    row = [line for line in lines if re.match(rf'\s*(-\w, )?{option}\b', line)]
                    self.assertEqual(len(row), 1, option)
                    sentence = re.sub(r'^\s*(-\w, )?--?[\w-]+( \S+)?\s*', '', row[0])
                    self.assertRegex(sentence, r'^[A-Z]\w+ ', option)
                self.assertLessEqual(max(len(line) for line in lines), 79)

    def test_version(self):
        run = worksheet('--version')
        self.assertEqual((run.returncode, run.stderr), (0, ''))
        self.assertRegex(run.stdout, r'^quindle-worksheet \d+\.\d+(\.\d+)?\n$')


class BadInput(SheetCase):
    """Bad input: one line on stderr, status 2, and nothing written: no new
    file, and an existing file of the output's name as it was."""
    CASES = [
        (['--colour', 'red'], None), (['--count'], None), (['--count', '--test', '1'], None),
        (['--count', '0'], None), (['--count', '1001'], None), (['--count', '-5'], None),
        (['--count', '1e3'], None), (['--count', ' 5'], None), (['--test', '0'], None),
        (['--test', '4'], None), (['--test', 'two'], None), (['--numbers', '999'], None),
        (['--numbers', '0x3e8'], None), (['--percentages', '300'], None), (['--seed', '-1'], None),
        (['--seed', '4294967296'], None), (['--seed', '+7'], None), (['--paper', 'a5'], None),
        (['--test', '3', '--count', '79'], '78'), (['--test', '1', '--numbers', '100',
                                                   '--percentages', '100', '--count', '263'], '262'),
        (['--title', 'x' * 201], '200'), (['stray'], None),
        (['--title', 'Week 7\nHomework'], '--title'), (['--title', 'tab\there'], '--title'),
        (['--title', 'one\u2028two'], '--title'), (['--title', 'bell\x07'], '--title'),
        (['-x'], '-x'), (['--colour', 'red', '--help'], '--colour'), (['--count='], None),
        (['--paper', 'A5'], None), (['--output'], None),
        (['--versions', '0'], None), (['--versions', '41'], None), (['--versions', 'two'], None),
        (['--versions', '-1'], None), (['--room', 'huge'], None), (['--room', ''], None),
        (['--test', '1,1'], None), (['--test', '1,4'], None), (['--test', '1,'], None),
        (['--test', ',2'], None), (['--test', '1, 2'], None),
        (['--test', '3,1', '--numbers', '100', '--percentages', '100', '--count', '341'], '340'),
        (['--key'], None), (['--key', 'key.pdf', '--no-answers'], '--no-answers'),
    ]

    def expect_refused(self, args, output, named=None):
        with open(self.path('sheet.pdf'), 'w') as existing:
            existing.write('the teacher\'s own sheet')
        before = sorted(os.listdir(self.folder.name))
        run = worksheet(*args, *(['--output', output] if output else []))
        self.assertEqual(run.returncode, 2, args)
        self.assertEqual(run.stdout, '')
        self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
        if named:
            self.assertIn(named, run.stderr)
        self.assertEqual(sorted(os.listdir(self.folder.name)), before)
        with open(self.path('sheet.pdf')) as existing:
            self.assertEqual(existing.read(), 'the teacher\'s own sheet')

    def test_bad_options_change_nothing(self):
        for args, named in self.CASES:
            with self.subTest(args=' '.join(args)[:60]):
                self.expect_refused(args, self.path('sheet.pdf'), named)

    def test_bad_outputs_change_nothing(self):
        os.mkdir(self.path('folder.pdf'))
        for output in [None, 'sheet.txt', 'sheet', 'sheet.pdf.bak', 'missing/sheet.pdf',
                       'sheet.pdf/inner.pdf', 'folder.pdf', '/proc/sheet.pdf', '.pdf', '.HTML',
                       'folder.pdf/.html']:
            with self.subTest(output=output):
                path = None if output is None else (output if output.startswith('/') else self.path(output))
                self.expect_refused(['--count', '3'], path)

    def test_bad_keys_change_nothing(self):
        # The key's file: its own name, a folder that exists and can be written.
        os.symlink(self.path('sheet.pdf'), self.path('link.pdf'))
        for key in ['sheet.pdf', './sheet.pdf', 'link.pdf', 'key.txt', '.pdf', 'missing/key.pdf',
                    '/proc/key.pdf', 'folder/']:
            with self.subTest(key=key):
                path = key if key.startswith('/') else os.path.join(self.folder.name, key)
                self.expect_refused(['--count', '3', '--key', path], self.path('sheet.pdf'),
                                    '--key')

    def test_a_run_stopped_while_writing_leaves_no_half_sheet(self):
        # The system stops a process that writes past its file size limit.
        for name in ('sheet.pdf', 'new.pdf', 'new.html'):
            with self.subTest(output=name):
                with open(self.path('sheet.pdf'), 'w') as existing:
                    existing.write('the teacher\'s own sheet')
                before = sorted(os.listdir(self.folder.name))
                run = worksheet('--test', '2', '--count', '1000', '--seed', '1',
                                '--output', self.path(name), limit=16384)
                self.assertNotEqual(run.returncode, 0)
                self.assertEqual(sorted(os.listdir(self.folder.name)), before)
                with open(self.path('sheet.pdf')) as existing:
                    self.assertEqual(existing.read(), 'the teacher\'s own sheet')

    def test_a_failed_write_names_the_systems_reason(self):
        # Past the file size limit, with its signal ignored, a write fails as
        # on a full disk, with the system's reason.
        reason = os.strerror(errno.EFBIG)
        for name in ('sheet.pdf', 'new.pdf', 'new.html'):
            with self.subTest(output=name):
                with open(self.path('sheet.pdf'), 'w') as existing:
                    existing.write('the teacher\'s own sheet')
                before = sorted(os.listdir(self.folder.name))
                run = worksheet('--test', '2', '--count', '1000', '--seed', '1',
                                '--output', self.path(name), limit=16384, refuse_past_limit=True)
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(reason, run.stderr)
                self.assertIn(self.path(name), run.stderr)
                self.assertEqual(sorted(os.listdir(self.folder.name)), before)
                with open(self.path('sheet.pdf')) as existing:
                    self.assertEqual(existing.read(), 'the teacher\'s own sheet')

    def test_an_existing_sheet_is_replaced_whole(self):
        with open(self.path('sheet.pdf'), 'w') as existing:
            existing.write('old')
        pdf = self.make('sheet.pdf', '--count', '5', '--seed', '5')
        # The exercises' page, a blank back and the key.
        self.assertEqual(int(pdf_info(pdf)['Pages']), 3)
        self.assertEqual(sorted(os.listdir(self.folder.name)), ['sheet.pdf'])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
