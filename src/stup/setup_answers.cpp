/*
 * Supplies the dialog's ready-made answers and two small tests on them; an empty directory given
 * to WithBackslash becomes a lone backslash.
 */
#include "stup/setup_answers.h"

namespace zemro {

SetupAnswers DefaultAnswers() { return {'C', "C:\\ZEMRO", 'C', "C:\\ZEMRO"}; }

std::string WithBackslash(const std::string& directory) {
    if (!directory.empty() && directory.back() == '\\') return directory;
    return directory + '\\';
}

bool SharedFloppy(const SetupAnswers& answers) {
    return answers.programDrive == answers.dataDrive &&
           (answers.programDrive == 'A' || answers.programDrive == 'B');
}

}  // namespace zemro
