// A front end for unit tests: a clock the test controls, keys that arrive at set
// times, and a record of what the machine presented and played.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"

namespace pc::testing {

class FakeFrontEnd : public FrontEnd {
public:
    struct TimedKey {
        double at;  // uptime from which the key may arrive
        KeyEvent key;
    };

    double now = 0;
    std::deque<TimedKey> keys;
    int polls = 0;
    int presents = 0;
    std::vector<double> waits;
    std::vector<std::string> tunes;  // mml text of every PlayTones
    std::vector<Tune> tuneData;

    double Seconds() override { return now; }

    // Like the headless front end: one key at a time, only into an empty buffer.
    void PollInput() override {
        ++polls;
        if (!keys.empty() && keys.front().at <= now && KeysBuffered() == 0) {
            PushKey(keys.front().key);
            keys.pop_front();
        }
    }

    // Ends early when the next key arrives, as a live front end's wait does.
    void Wait(double seconds) override {
        waits.push_back(seconds);
        if (!keys.empty() && keys.front().at > now)
            seconds = std::min(seconds, keys.front().at - now);
        now += seconds;
        PollInput();
    }

    void Present(const Picture&) override { ++presents; }

    void PlayTones(std::string_view mml, const Tune& tune) override {
        tunes.emplace_back(mml);
        tuneData.push_back(tune);
    }
};

// Attaches a fake front end for the life of a test and detaches it after.
class ScopedFrontEnd {
public:
    explicit ScopedFrontEnd(FrontEnd& frontEnd) { AttachFrontEnd(&frontEnd); }
    ~ScopedFrontEnd() { AttachFrontEnd(nullptr); }
    ScopedFrontEnd(const ScopedFrontEnd&) = delete;
    ScopedFrontEnd& operator=(const ScopedFrontEnd&) = delete;
};

}  // namespace pc::testing
