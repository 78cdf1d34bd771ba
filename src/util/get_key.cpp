/*
 * Reads single keys for the screens, merging three sources into one result: ordinary input,
 * trapped key combinations and a time-out. Trap handlers hand their key over through TrapCode,
 * which GetKey consumes and resets. DefineTrapKeys must have run before the traps are switched on.
 */
#include "util/get_key.h"

#include "core/shared_state.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"

namespace zemro {

int16_t TrapCode = 0;
double KeyDeadline = 0;

namespace {

// One trap key: its number, shift state and scan code, and the code GetKey reports
// for it (0: not served by GetKey).
struct TrapKey {
    int number;
    uint8_t shift;
    uint8_t scan;
    int16_t code;
};
constexpr TrapKey kTrapKeys[] = {
    {kTrapCtrlIns, pc::kCtrl, pc::kScanIns, 146},
    {kTrapCtrlDel, pc::kCtrl, pc::kScanDel, 147},
    {kTrapEsc, 0, pc::kScanEsc, 0},
    {kTrapCtrlEsc, pc::kCtrl, pc::kScanEsc, 27},
};

void SwitchGetKeyTraps(bool on) {
    for (const TrapKey& key : kTrapKeys) {
        // Plain Esc is defined in the table but left alone here, because WithdrawOnEsc gives it a
        // handler of its own.
        if (key.code == 0) continue;
        if (on) {
            const int16_t code = key.code;
            pc::SetTrapHandler(key.number, [code] { TrapCode = code; });
            pc::TrapKeyOn(key.number);
        } else {
            pc::TrapKeyOff(key.number);
        }
    }
}

}  // namespace

void DefineTrapKeys() {
    for (const TrapKey& key : kTrapKeys) pc::DefineTrapKey(key.number, key.shift, key.scan);
}

int GetKey(std::string& text, int& code) {
    pc::FlushKeys();
    SwitchGetKeyTraps(true);
    std::string key;
    while (TrapCode == 0) {
        key = pc::InKey();
        // TrapCode is tested again so that a trap that has fired since the loop condition ends the
        // wait at once.
        if (!key.empty() || TrapCode != 0) break;
        // The deadline is a fixed moment, not a length per call, so the remaining time is worked
        // out anew on each pass; -1 stands for no deadline.
        const double left = KeyDeadline > 0 ? KeyDeadline - pc::Uptime() : -1;
        // Without a front end no key can ever come: that counts as the time-out.
        if ((KeyDeadline > 0 && left <= 0) || (left < 0 && !pc::CurrentFrontEnd())) {
            key.assign(1, static_cast<char>(kKeyTimedOut));
            break;
        }
        pc::WaitForKey(left);
    }
    SwitchGetKeyTraps(false);

    if (TrapCode != 0) {
        text.clear();
        code = TrapCode;
        // Without this reset the next call would return the same trapped key without waiting.
        TrapCode = 0;
        return 2;
    }
    text = key;
    // The last byte is the code for both kinds of key, and the unsigned cast keeps 255 from
    // turning into -1.
    code = static_cast<uint8_t>(key.back());
    return static_cast<int>(key.size());
}

Key GetKey() {
    std::string text;
    int code = 0;
    const int length = GetKey(text, code);
    return {length, code};
}

void WithdrawOnEsc(bool on) {
    if (on) {
        pc::SetTrapHandler(kTrapEsc, [] { RunFlag = 0; });
        pc::TrapKeyOn(kTrapEsc);
    } else {
        pc::TrapKeyOff(kTrapEsc);
    }
}

void SetKeyTimeout(float seconds) { KeyDeadline = seconds > 0 ? pc::Uptime() + seconds : seconds; }

}  // namespace zemro
