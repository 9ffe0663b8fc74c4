// The sample host's market, as the calculator module sees it through the
// three host callbacks. Used by calctool-demo and by the script driver, which
// register these functions with the module.
#pragma once

#include <cstdio>
#include <string>

#include "calctool/calctool.h"

namespace calctool::demo {

// Replaces the market with the data of a file, or of every "*.txt" file of
// a folder (format: docs/sample-data.md). Bad lines are skipped with a
// message on stderr. On failure the market stays as it was and error (when
// not null) says why.
bool LoadSampleData(const std::string& path, std::string* error);

// Back to the built-in market.
void UseDefaultSampleData();

// The resolution the display service answers; 96 (the default) means no
// scaling. Values outside 48..960 are refused (false).
bool SetSampleDpi(int dpi);

// Where to report each callback call (one line each); null (the default)
// reports nothing.
void SetSampleLog(std::FILE* stream);

// The three callbacks, with the signatures of calctool.h.
int32_t SampleStockInfo(const char* code, uint16_t mode, char* name, float* currentPrice,
                        float* previousClose, uint16_t* market, double basePrice, double* limitUp,
                        double* limitDown);
int32_t SampleExRights(char* code, int32_t minusOne, int32_t kind,
                       CALCTOOL_ExRightsRecord* records, uint16_t capacity, uint8_t* block1,
                       uint8_t* block2, uint8_t zero8, int32_t zero32);
int32_t SampleHostService(const char* text, int32_t minusOne, uintptr_t window, int32_t value,
                          uint16_t service, uint16_t operation, int32_t zero);

}  // namespace calctool::demo
