#include "pc/frontends/headless/headless_frontend.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "pc/frontends/headless/key_script.h"
#include "pc/frontends/headless/screen_dump.h"
#include "pc/machine/keyboard.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// Runs the key script against a virtual clock. Time moves only in Wait, and then at
// once; a scripted <wait N> or the end of the linger time cuts a Wait short, as a key
// press would cut short a real wait.
class HeadlessFrontEnd final : public FrontEnd {
public:
    HeadlessFrontEnd(std::vector<ScriptStep> steps, const HeadlessOptions& options,
                     std::ofstream soundLog)
        : steps_(std::move(steps)),
          dumpDir_(options.dumpDir),
          linger_(options.linger),
          soundLog_(std::move(soundLog)) {}

    double Seconds() override { return now_; }

    // Nothing happens while a delivered key still waits in the buffer: the program has
    // not yet acted on it, so a dump now would show the screen before the key's effect.
    void PollInput() override {
        if (KeysBuffered() > 0) return;
        RunDumpsAndElapsedWaits();
        if (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Key) {
            PushKey(steps_[next_].key);
            Reach(next_ + 1);
        }
    }

    void PollTrapInput() override {
        if (KeysBuffered() > 0) return;
        RunDumpsAndElapsedWaits();
        if (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Key &&
            KeyIsTrapped(steps_[next_].key)) {
            PushKey(steps_[next_].key);
            Reach(next_ + 1);
        }
    }

    void Wait(double seconds) override {
        if (!(seconds > 0)) return;
        if (next_ >= steps_.size()) {
            if (seconds < linger_ - lingered_) {
                now_ += seconds;
                lingered_ += seconds;
                return;
            }
            now_ += std::max(linger_ - lingered_, 0.0);
            lingered_ = linger_;
            const bool written = WriteFinal();
            PowerOff(written ? 0 : 1);
        }
        const ScriptStep& step = steps_[next_];
        if (step.kind == ScriptStep::Kind::Wait) {
            const double left = reachedAt_ + step.seconds - now_;
            if (left > 0 && left < seconds) {
                now_ += left;
                return;
            }
        }
        now_ += seconds;
    }

    void Present(const Picture&) override {}

    // Dumps are the only eyes: the picture is seen when a dump step comes before the next
    // `seconds` have passed, counting the waits ahead of it (keys take no time), or when
    // the script has run out and the final dump falls due in that time.
    bool PictureSeenWithin(double seconds) override {
        if (dumpDir_.empty()) return false;
        constexpr double kSlack = 1e-6;  // a dump due right at the end still counts
        const double horizon = now_ + seconds + kSlack;
        double reached = reachedAt_;  // the earliest time the step at hand is reached
        for (size_t i = next_; i < steps_.size(); ++i) {
            const ScriptStep& step = steps_[i];
            if (step.kind == ScriptStep::Kind::Dump) return true;
            if (i > next_) reached = std::max(reached, now_);
            if (step.kind != ScriptStep::Kind::Wait) continue;
            reached += step.seconds;
            if (reached > horizon) return false;
        }
        return std::max(reached, now_) + linger_ - lingered_ <= horizon;
    }

    void PlayTones(std::string_view mml, const Tune& tune) override {
        if (!soundLog_.is_open()) return;
        std::string text(mml);
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", now_);
        soundLog_ << time << '\t' << text << '\t' << (tune.background ? "background" : "foreground")
                  << '\n';
        soundLog_.flush();
    }

    // Dumps the program did not stay to see (it ended first) show its last screen.
    void Shutdown(int) override {
        while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Dump) {
            Dump(steps_[next_].name);
            ++next_;
        }
        WriteFinal();
    }

private:
    // Moves the script on to step `index`, which is reached now.
    void Reach(size_t index) {
        next_ = index;
        reachedAt_ = now_;
    }

    // Dumps happen when the program checks the keyboard; waits end when their time is up.
    void RunDumpsAndElapsedWaits() {
        while (next_ < steps_.size()) {
            const ScriptStep& step = steps_[next_];
            if (step.kind == ScriptStep::Kind::Dump) {
                if (!Dump(step.name)) PowerOff(1);
            } else if (step.kind != ScriptStep::Kind::Wait || now_ < reachedAt_ + step.seconds) {
                return;
            }
            Reach(next_ + 1);
        }
    }

    bool Dump(const std::string& name) {
        if (dumpDir_.empty()) return true;
        std::string error;
        if (WriteScreenDump(dumpDir_, name, error)) return true;
        std::cerr << "zemro-pc: dump " << name << ": " << error << '\n';
        return false;
    }

    bool WriteFinal() {
        if (finalWritten_) return true;
        finalWritten_ = true;
        return Dump("final");
    }

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;       // the step the script is at
    double reachedAt_ = 0;  // virtual time at which it was reached
    double now_ = 0;        // the virtual clock
    double lingered_ = 0;   // seconds waited since the script ran out
    bool finalWritten_ = false;
    fs::path dumpDir_;
    double linger_;
    std::ofstream soundLog_;
};

bool ReadWholeHostFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

}  // namespace

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd(const HeadlessOptions& options, std::string& error) {
    std::vector<ScriptStep> steps;
    if (!options.keysFile.empty()) {
        std::string text;
        if (!ReadWholeHostFile(options.keysFile, text)) {
            error = "cannot read the key script " + options.keysFile;
            return nullptr;
        }
        std::string parseError;
        if (!ParseKeyScript(text, steps, parseError)) {
            error = options.keysFile + ": " + parseError;
            return nullptr;
        }
    }
    if (!(options.linger >= 0)) {
        error = "the linger time must be 0 seconds or more";
        return nullptr;
    }
    if (!options.dumpDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.dumpDir, ec);
        if (!fs::is_directory(options.dumpDir, ec)) {
            error = "cannot create the dump folder " + options.dumpDir;
            return nullptr;
        }
    }
    std::ofstream soundLog;
    if (!options.soundLog.empty()) {
        soundLog.open(options.soundLog, std::ios::binary | std::ios::trunc);
        if (!soundLog) {
            error = "cannot write the sound log " + options.soundLog;
            return nullptr;
        }
    }
    return std::make_unique<HeadlessFrontEnd>(std::move(steps), options, std::move(soundLog));
}

}  // namespace pc
