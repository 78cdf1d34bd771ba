// The keyboard: type-ahead buffer, non-blocking reads, waiting, and trap keys.
#include "pc/machine/keyboard.h"

#include <algorithm>
#include <array>
#include <deque>

#include "pc/machine/clock.h"
#include "pc/machine/wait.h"

namespace pc {
namespace {

// The BIOS buffer held 15 keys; it beeped at and dropped any further key.
constexpr size_t kTypeAhead = 15;
constexpr int kTrapKeys = 25;
// Longest single sleep of a wait with no limit. Keys and trap keys end a front end's
// wait as they arrive, and the front ends wake themselves for what they keep (blink, an
// unfinished escape sequence), so nothing else needs the program awake meanwhile.
constexpr double kLongestSleep = 3600;
// The most keys of one burst kept back for the program (a paste can be long).
constexpr size_t kBurstKeys = 4096;

struct TrapKey {
    bool defined = false;
    uint8_t shift = 0;
    uint8_t scan = 0;
    std::function<void()> handler;
};

std::deque<KeyEvent> g_buffer;
// The rest of a burst, handed over one key at a time; g_burstOwed: the key before them
// was read, so the next check of the keyboard gets the next one.
std::deque<KeyEvent> g_burst;
bool g_burstOwed = false;
std::array<TrapKey, kTrapKeys + 1> g_traps;  // 1-based
// Bit n for trap key n: switched on; pressed while on with its handler not yet run. Long
// operations check after every step, so "nothing to do" must cost next to nothing.
uint32_t g_trapsOn = 0;
uint32_t g_trapsPending = 0;

// The shift state as trap keys compare it: Ctrl, Alt and either Shift, nothing else
// (lock and extended-key bits do not count).
uint8_t ReducedShift(uint8_t shift) {
    uint8_t reduced = shift & (kCtrl | kAlt);
    if (shift & (kShiftLeft | kShiftRight)) reduced |= kShiftLeft | kShiftRight;
    return reduced;
}

bool IsTrapNumber(int n) { return n >= 1 && n <= kTrapKeys; }

uint32_t TrapBit(int n) { return uint32_t{1} << n; }

void Push(const KeyEvent& key);

bool AnyTrapPending() { return g_trapsPending != 0; }

// The next key of a burst, once the program has read the one before it (a trapped one:
// once its handler has run).
void HandOverBurstKey() {
    if (!g_burstOwed || g_burst.empty() || !g_buffer.empty() || AnyTrapPending()) return;
    const KeyEvent key = g_burst.front();
    g_burst.pop_front();
    Push(key);
    // A trapped key went to its handler, which takes it as a read.
    g_burstOwed = g_buffer.empty();
}

// Lets the front end deliver what the user typed (and show a changed screen).
void PollFrontEnd() {
    FrontEnd* frontEnd = CurrentFrontEnd();
    if (frontEnd) {
        PresentIfDue();
        frontEnd->PollInput();
    }
    HandOverBurstKey();
}

// The trap check of a long operation: only trap keys are wanted now.
void PollFrontEndForTraps() {
    FrontEnd* frontEnd = CurrentFrontEnd();
    if (!frontEnd) return;
    PresentIfDue();
    frontEnd->PollTrapInput();
}

// The number of the switched-on trap key that a key press matches, or 0.
int MatchingTrap(const KeyEvent& key) {
    const uint8_t shift = ReducedShift(key.shift);
    for (int n = 1; n <= kTrapKeys; ++n) {
        const TrapKey& trap = g_traps[n];
        if (trap.defined && (g_trapsOn & TrapBit(n)) && trap.scan == key.scan &&
            ReducedShift(trap.shift) == shift) {
            return n;
        }
    }
    return 0;
}

// The handlers of the trap keys pressed; true when one ran.
bool RunEachPendingHandler() {
    bool ran = false;
    for (int n = 1; g_trapsPending != 0 && n <= kTrapKeys; ++n) {
        if (!(g_trapsPending & TrapBit(n))) continue;
        g_trapsPending &= ~TrapBit(n);
        // A copy: the handler may redefine its own trap key.
        std::function<void()> handler = g_traps[n].handler;
        if (handler) {
            handler();
            ran = true;
        }
    }
    return ran;
}

// Runs the handlers of pending trap keys; true when one ran. Mostly none is pending: then
// it costs one test.
bool RunPendingHandlers() { return g_trapsPending != 0 && RunEachPendingHandler(); }

void Push(const KeyEvent& key) {
    if (const int n = MatchingTrap(key)) {
        g_trapsPending |= TrapBit(n);
        return;
    }
    if (key.ascii == 0 && key.code == 0) return;  // a key that types nothing
    if (g_buffer.size() < kTypeAhead) g_buffer.push_back(key);
}

}  // namespace

bool KeyIsTrapped(const KeyEvent& key) { return MatchingTrap(key) != 0; }

void PushKey(const KeyEvent& key) { Push(key); }

void PushKeys(const std::vector<KeyEvent>& keys) {
    if (keys.empty()) return;
    size_t first = 0;
    if (g_burst.empty()) {
        // Behind keys still unread the burst is plain type-ahead.
        if (!g_buffer.empty()) {
            for (const KeyEvent& key : keys) Push(key);
            return;
        }
        Push(keys[0]);
        g_burstOwed = g_buffer.empty();
        first = 1;
    }
    for (size_t i = first; i < keys.size() && g_burst.size() < kBurstKeys; ++i)
        g_burst.push_back(keys[i]);
}

std::string InKey() {
    PollFrontEnd();
    RunPendingHandlers();
    if (g_buffer.empty()) return {};
    const KeyEvent key = g_buffer.front();
    g_buffer.pop_front();
    if (g_buffer.empty() && !g_burst.empty()) g_burstOwed = true;
    if (key.ascii != 0) return std::string(1, static_cast<char>(key.ascii));
    return std::string{'\0', static_cast<char>(key.code)};
}

bool KeyReady() {
    PollFrontEnd();
    RunPendingHandlers();
    return !g_buffer.empty();
}

void FlushKeys() {
    // The rest of a burst stays owed only when the key before it was read.
    if (!g_burstOwed || !g_buffer.empty()) {
        g_burst.clear();
        g_burstOwed = false;
    }
    g_buffer.clear();
}

int KeysBuffered() { return static_cast<int>(g_buffer.size()); }

bool WaitForKey(double seconds) {
    const bool limitless = !(seconds >= 0);
    const double deadline = Uptime() + (limitless ? 0 : seconds);
    for (;;) {
        PollFrontEnd();
        const bool handled = RunPendingHandlers();
        if (!g_buffer.empty() || handled) return !g_buffer.empty();
        // Without a front end no key can ever come: a limitless wait would never end.
        if (limitless && !CurrentFrontEnd()) return false;
        const double left = limitless ? kLongestSleep : deadline - Uptime();
        if (left <= 0) return false;
        Idle(std::min(left, kLongestSleep));
    }
}

void DefineTrapKey(int n, uint8_t shift, uint8_t scan) {
    if (!IsTrapNumber(n)) return;
    TrapKey& trap = g_traps[n];
    trap.defined = true;
    trap.shift = shift;
    trap.scan = scan;
}

void SetTrapHandler(int n, std::function<void()> handler) {
    if (IsTrapNumber(n)) g_traps[n].handler = std::move(handler);
}

void TrapKeyOn(int n) {
    if (IsTrapNumber(n)) g_trapsOn |= TrapBit(n);
}

// A press recorded before the key was switched off is forgotten with it.
void TrapKeyOff(int n) {
    if (!IsTrapNumber(n)) return;
    g_trapsOn &= ~TrapBit(n);
    g_trapsPending &= ~TrapBit(n);
}

void ServeTrapKeys() {
    // With no trap key on there is nothing to serve, and polling would only move keys
    // into the buffer ahead of the program's next read.
    if (g_trapsOn != 0) PollFrontEndForTraps();
    RunPendingHandlers();
}

void ResetKeyboard() {
    g_buffer.clear();
    g_burst.clear();
    g_burstOwed = false;
    for (TrapKey& trap : g_traps) trap = TrapKey{};
    g_trapsOn = 0;
    g_trapsPending = 0;
}

}  // namespace pc
