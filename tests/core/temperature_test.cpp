/*
 * Checks the path from a stored Fahrenheit value to what the user sees: conversion in single
 * precision, rounding halves to even, and the choice of unit through Settings.DataInCelsius. The
 * value -99 stands for a missing temperature and has to come through each conversion unchanged.
 * These are plain tests without a fixture, so the flag is shared between them and each test sets
 * it before relying on it.
 */
#include "core/temperature.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core_fixture.h"

namespace zemro {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int16_t rounded;
    };
    // 0.49999997 catches rounding done by adding 0.5, which in single precision gives exactly 1.
    // The values of a billion check that results are clamped to the 16-bit range and do not wrap.
    const Case cases[] = {{64.5f, 64},   {65.5f, 66}, {2.5f, 2},        {3.5f, 4},
                          {-2.5f, -2},   {-3.5f, -4}, {0.49999997f, 0}, {51.2f, 51},
                          {182.4f, 182}, {-0.5f, 0},  {1e9f, 32767},    {-1e9f, -32768}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(ConvertTemperature, BothScalesInSinglePrecision) {
    struct Case {
        float value;
        bool toFahrenheit;
        int16_t rounded;
    };
    const Case cases[] = {{-99, true, -99}, {-99, false, -99}, {32, false, 0},    {0, true, 32},
                          {45, true, 113},  {-40, true, -40},  {-40, false, -40}, {33, false, 1},
                          {31, false, -1},  {212, false, 100}};
    for (const Case& c : cases) {
        // A starting value that no case expects, so a call that failed to write its result would
        // show.
        float result = 12345;
        ConvertTemperature(c.value, c.toFahrenheit, result);
        EXPECT_EQ(RoundHalfEven(result), c.rounded) << c.value << " " << c.toFahrenheit;
    }
    float result = 0;
    ConvertTemperature(-99, false, result);
    EXPECT_EQ(result, -99.0f);  // passed through, not converted
}

// Parsing accepts exactly one letter, F or C in either case; empty, longer or padded text gives no
// unit.
TEST(TemperatureUnit, ParsedNamedAndTakenFromTheInitializationFlag) {
    struct Case {
        const char* text;
        std::optional<TemperatureUnit> unit;
    };
    const Case cases[] = {{"F", TemperatureUnit::Fahrenheit},
                          {"f", TemperatureUnit::Fahrenheit},
                          {"C", TemperatureUnit::Celsius},
                          {"c", TemperatureUnit::Celsius},
                          {"", std::nullopt},
                          {"FC", std::nullopt},
                          {"K", std::nullopt},
                          {" C", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseTemperatureUnit(c.text), c.unit) << '"' << c.text << '"';

    EXPECT_EQ(UnitLetter(TemperatureUnit::Celsius) + UnitWord(TemperatureUnit::Celsius),
              "CCelsius");
    // The literal is split because F and C are hex digits and would otherwise be read as part of
    // the \xF8 escape.
    EXPECT_EQ(UnitSign(TemperatureUnit::Fahrenheit),
              "\xF8"
              "F");
    EXPECT_EQ(OtherUnit(TemperatureUnit::Fahrenheit), TemperatureUnit::Celsius);
    // Any nonzero flag counts as Celsius on reading, as the 1 shows, while SetDataUnit itself
    // writes -1.
    for (const int16_t flag : {int16_t{-1}, int16_t{1}}) {
        Settings.DataInCelsius = flag;
        EXPECT_EQ(DataUnit(), TemperatureUnit::Celsius);
        EXPECT_EQ(UnitSign(),
                  "\xF8"
                  "C");
    }
    SetDataUnit(TemperatureUnit::Fahrenheit);
    EXPECT_EQ(Settings.DataInCelsius, 0);
    EXPECT_EQ(UnitWord(), "Fahrenheit");
    SetDataUnit(TemperatureUnit::Celsius);
    EXPECT_EQ(Settings.DataInCelsius, -1);
    Settings.DataInCelsius = 0;
}

// Stored values are Fahrenheit, so only Celsius display converts: 113 becomes (113 - 32) * 5 / 9 =
// 45, and 33 becomes 0.556, shown whole as 1.
TEST(ShownTemperature, DataUnitsWithTheMissingValueKept) {
    struct Case {
        float stored;
        bool celsius;
        float degrees;
        int16_t whole;
    };
    const Case cases[] = {{33, true, 0.5555556f, 1}, {31, true, -0.5555556f, -1},
                          {50, false, 50, 50},       {-99, true, -99, -99},
                          {-99, false, -99, -99},    {113, true, 45, 45},
                          {-40, true, -40, -40}};
    for (const Case& c : cases) {
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        EXPECT_NEAR(ShownDegrees(c.stored), c.degrees, 1e-4) << c.stored << " " << c.celsius;
        EXPECT_EQ(ShownTemperature(static_cast<int16_t>(c.stored)), c.whole)
            << c.stored << " " << c.celsius;
        // The explicit unit wins over the data units.
        Settings.DataInCelsius = c.celsius ? 0 : -1;
        // The flag now says the opposite of the unit passed in, so a function that ignored its
        // argument would give the wrong scale.
        const TemperatureUnit unit =
            c.celsius ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
        EXPECT_NEAR(ShownDegrees(c.stored, unit), c.degrees, 1e-4) << c.stored << " " << c.celsius;
        EXPECT_EQ(ShownTemperature(static_cast<int16_t>(c.stored), unit), c.whole) << c.stored;
    }
    Settings.DataInCelsius = 0;
    EXPECT_NEAR(ShownDegrees(55.25f), 55.25f, 0);  // averages keep their fraction
}

// A spread is scaled by 5/9 without subtracting 32: 20 degrees Fahrenheit become 11.1, shown as
// 11, where the temperature formula would give about -7.
TEST(ShownSpread, ADifferenceHasNoOffset) {
    struct Case {
        int degreesF;
        bool celsius;
        int shown;
    };
    const Case cases[] = {{20, false, 20}, {20, true, 11}, {18, true, 10},
                          {9, true, 5},    {27, true, 15}, {0, true, 0}};
    for (const Case& c : cases) {
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        EXPECT_EQ(ShownSpread(c.degreesF), c.shown) << c.degreesF << " " << c.celsius;
    }
    Settings.DataInCelsius = 0;
}

// The limits are globals that ComputeEntryLimits refreshes, so it has to run again after the unit
// changes. In Celsius the upper entry limit rises from 110 to 113, which is exactly 45 Celsius;
// -40 is the same on both scales and stays. The chart limits do not follow and remain -40 and 110.
TEST(ComputeEntryLimits, FollowTheDataUnits) {
    Settings.DataInCelsius = 0;
    ComputeEntryLimits();
    EXPECT_EQ(EntryLowLimit, -40);
    EXPECT_EQ(EntryHighLimit, 110);
    Settings.DataInCelsius = -1;
    ComputeEntryLimits();
    EXPECT_EQ(EntryLowLimit, -40);
    EXPECT_EQ(EntryHighLimit, 113);
    EXPECT_EQ(ChartLowLimit, -40);
    EXPECT_EQ(ChartHighLimit, 110);
}

}  // namespace
}  // namespace zemro
