// Reading and writing the annual temperature file <code><year>.ZMS, whose bytes
// core/annual_view.h lays out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/annual_view.h"
#include "core/data_file_names.h"
#include "core/temperature.h"

namespace zemro {

// Day pairs by day of the year (entry 0 unused), or by day slot, 1..366.
using AnnualDayTable = std::array<DayPair, 367>;

// Day pairs by month 1..12 and day 1..31 (entries 0 unused).
using AnnualMonthTable = std::array<std::array<DayPair, 32>, 13>;

// Result of SaveAnnualFile for a temperature the file cannot hold; the DOS layer's error
// numbers are all below it.
inline constexpr int kUnstorableTemperature = 1000;

// Creates the file for the working year, every value missing. A DOS error number or 0;
// an existing file is left alone (kFileAlreadyExists).
int CreateAnnualFile(std::string_view path);

// Opens the file for reading and writing, as the data-entry screen keeps it.
int OpenAnnualFile(std::string_view path, int& handle);
// The same, but a file or drive that allows no writing is opened for reading only, with
// readOnly set, so that the year can still be viewed.
int OpenAnnualFile(std::string_view path, int& handle, bool& readOnly);

// Reads YearLength day pairs from the start of the open file into days[1..YearLength].
// A shorter file is read as far as it goes; the missing days are NonTemperature.
// pairsRead tells how many pairs the file had. A DOS error number or 0.
int LoadAnnualFile(int handle, AnnualDayTable& days, int& pairsRead);

// Writes days[1..YearLength] back over the open file from its start, low before high.
// Every value is checked first: when one cannot be stored, nothing is written,
// badDay is that day and the result is kUnstorableTemperature. Otherwise a DOS error
// number or 0.
int SaveAnnualFile(int handle, const AnnualDayTable& days, int& badDay);

// Reads a file into day slots: days 1..59 to slots 1..59, February 29 of a 732-byte file
// to slot 366, the other days to slots 60..365. Missing slots are NonTemperature.
// perDay, when given, is called after each day read with its day number; fileBytes,
// when given, receives the file's length. Only the bytes of the longest year are read, so
// a file far longer than a year costs no more than a whole one.
int ReadAnnualBySlots(std::string_view path, AnnualDayTable& slots,
                      const std::function<void(int day)>& perDay = {},
                      int64_t* fileBytes = nullptr);

// Reads a file month by month until its end; February has 29 days when the file is
// 732 bytes long. Days the file does not hold are NonTemperature. daysRead counts the
// day pairs found.
int ReadAnnualByMonths(std::string_view path, AnnualMonthTable& months, int& daysRead);

// True when a file of that many bytes holds exactly two bytes a day of the year's
// calendar (730, or 732 for a leap year). A file of the other length is still read by
// ReadAnnualBySlots, by its length, so its days from March on land one slot from where
// the year has them.
bool AnnualLengthFitsYear(int64_t fileBytes, int year);

// True when the file exists, is no longer than a leap year's, and every byte of it is 255
// (a year with nothing entered).
bool AnnualFileEmpty(std::string_view path);

}  // namespace zemro
