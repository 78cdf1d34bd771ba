// Every test process starts the machine's clock at the same date and time of day, so
// that no result depends on when the tests run: not the date a prompt offers, not the
// seed a picture takes from the time of day. Tests that need another moment set it.
#include <gtest/gtest.h>

#include "pc/machine/clock.h"

namespace {

class FixedClock : public ::testing::Environment {
public:
    void SetUp() override { pc::SetClockStart({2026, 6, 1}, 10 * 3600.0); }
};

const auto* const kFixedClock = ::testing::AddGlobalTestEnvironment(new FixedClock);

}  // namespace
