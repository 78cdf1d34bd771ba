/*
 * Keeps one shared list, empty until FillDocumentList replaces its contents.
 */
#include "show/document_list.h"

namespace zemro {

std::vector<DocumentEntry> DocumentList;

void FillDocumentList() {
    DocumentList = {{"ZM2DTUT", "Instruction"}, {"ZM2DFWD", "Introduction"}};
}

}  // namespace zemro
