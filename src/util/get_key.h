// The key reader of every screen, with the trap keys and the key time-out.
#pragma once

#include <cstdint>
#include <string>

#include "util/keys.h"

namespace zemro {

// Trap keys: 15 Ctrl+Ins, 16 Ctrl+Del, 17 Esc (for long operations, with their own
// handler), 18 Ctrl+Esc.
inline constexpr int kTrapCtrlIns = 15;
inline constexpr int kTrapCtrlDel = 16;
inline constexpr int kTrapEsc = 17;
inline constexpr int kTrapCtrlEsc = 18;

// Set by the trap handlers while GetKey waits: 146 Ctrl+Ins, 147 Ctrl+Del, 27 Ctrl+Esc.
extern int16_t TrapCode;

// The moment, on the machine's running clock (pc::Uptime), after which GetKey gives up;
// 0 or less means no time-out. Set through SetKeyTimeout. A running clock has no
// midnight, so a time-out that spans midnight lasts its full length.
extern double KeyDeadline;

// Defines the four trap keys by shift state and scan code (done once at start).
void DefineTrapKeys();

// Throws away keys typed ahead, then waits for one key with Ctrl+Ins, Ctrl+Del and
// Ctrl+Esc trapped. Returns the key's length: 1 for an ordinary character, 2 for an
// extended or trapped key. text is the key as read (empty for a trapped key); code is the
// character code, the scan code of an extended key, or the trap code. When the key
// time-out passes first the key is character 255.
int GetKey(std::string& text, int& code);

// Positive seconds: GetKey gives up that many seconds from now. Zero or less: no
// time-out. The time-out stays until changed.
void SetKeyTimeout(float seconds);

// The same wait, returning the key as {length, code}.
Key GetKey();

// Esc (trap key 17) clears RunFlag while long steps run; they test it between steps.
void WithdrawOnEsc(bool on);

}  // namespace zemro
