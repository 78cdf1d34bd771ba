// "LOOKING   BUSY" on the row below the cursor while a database header is read, with a
// blinking mark between the words.
#pragma once

namespace zemro {

class BusyDisplay {
public:
    // Writes the words on the row below the cursor (nothing when that row is off the
    // screen) and leaves the cursor where it was.
    BusyDisplay();

    // One reading step: characters 1 and 2 in turn at column 43, in colour 10 or 12,
    // every seventh time in the background colour.
    void Step();

private:
    int row_;
    int ticks_ = 0;
};

}  // namespace zemro
