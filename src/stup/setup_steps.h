// The steps of the setup procedure, in the order RunSetup takes them.
#pragma once

#include "stup/setup_answers.h"

namespace zemro {

// The two information screens, each ending with a key.
void ShowInformationScreens();

// Looks for an earlier installation and asks what to do about one; clears RunFlag when
// the user does not go on.
void CheckEarlierInstallation();

// The drive and directory dialog, repeated until the user is satisfied (and presses I)
// or withdraws (RunFlag cleared). row becomes the row of its last question.
void DriveDialog(SetupAnswers& answers, int& row);

}  // namespace zemro
