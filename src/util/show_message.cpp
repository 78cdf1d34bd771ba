#include "util/show_message.h"

#include <string>

#include "pc/machine/text_screen.h"
#include "util/centre_text.h"

namespace zemro {

MessageMemoryRecord MessageMemory;

int ShowMessage(int row, std::string_view text, int& column) {
    if (row < 0) row = -row;
    const int lastRow = column < 0 ? -column : 25;
    if (row == 0) {
        const int start = MessageMemory.row == 0 ? 0 : MessageMemory.column;
        if (MessageMemory.row != 0) {
            // Blanked in the colours it was shown in, which are those of its row: the
            // colours current now may be a highlight bar's.
            const int foreground = pc::ForegroundColour();
            const int background = pc::BackgroundColour();
            pc::Color(MessageMemory.foreground, MessageMemory.background);
            pc::Locate(MessageMemory.row, MessageMemory.column);
            pc::Print(std::string(MessageMemory.length, ' '));
            pc::Color(foreground, background);
        }
        MessageMemory = {};
        return start;
    }
    const int length = static_cast<int>(text.size());
    if (row > lastRow || length < 1 || length > 80) {
        MessageMemory = {};
        return 0;
    }
    const int start = CentreColumn(length);
    pc::Locate(row, start);
    pc::Print(text);
    column = start + length;
    MessageMemory = {row, start, length, pc::ForegroundColour(), pc::BackgroundColour()};
    return start;
}

int ShowMessage(int row, std::string_view text) {
    int column = 0;
    return ShowMessage(row, text, column);
}

}  // namespace zemro
