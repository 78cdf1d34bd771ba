// The documents the program can show: file stem and title.
#pragma once

#include <string>
#include <vector>

namespace zemro {

struct DocumentEntry {
    std::string stem;   // up to 8 characters; the file is ProgramDirectory + stem + ".MAN"
    std::string title;  // up to 12 characters
};

extern std::vector<DocumentEntry> DocumentList;

// Fills DocumentList from the built-in list.
void FillDocumentList();

}  // namespace zemro
