// How the trainer meets a screen whose resolution is not the layout's.
#pragma once

namespace quindle {

// The layout is drawn for 120 pixels per inch and the trainer declares itself
// unaware of the screen's resolution: it switches off Qt's automatic scaling,
// leaving any enlargement to the system. Qt's own scaling variables, when the
// user has set any, are the user's choice and keep working as Qt documents
// them. Must run before the application object exists.
void LeaveScalingToTheSystem();

}  // namespace quindle
