/*
 * calctool.h - the interface between libcalctool.so and the host application
 * that loads it.
 *
 * A host registers up to three callbacks, in any order and as often as it
 * likes (a later call replaces the pointer, a null pointer unregisters it),
 * and calls CALCTOOL_ShowFunc to open the calculator window. The module asks
 * the host, through the callbacks, for a stock's name and prices, its daily
 * price limits, its ex-rights history and for display scaling. Any callback
 * may be absent; the module then goes without what it would have asked for.
 *
 * Calling convention: every export and every callback uses the platform's
 * ordinary C calling convention (the System V ABI on Linux); nothing here
 * needs an attribute on the host's side.
 *
 * Threads: the setters and CALCTOOL_ShowFunc may be called from any thread
 * at any time, before or after the window opens. The callbacks are called
 * synchronously, one at a time, on the module's own window thread (a thread
 * the host did not create) or, when the host process itself runs a Qt
 * application, on the host's Qt GUI thread. A callback must not block for
 * long: the window does not repaint while it runs.
 *
 * Text crosses the interface as NUL-terminated GBK.
 *
 * Requires C11 or C++11 (static assertions below).
 */
#ifndef CALCTOOL_CALCTOOL_H
#define CALCTOOL_CALCTOOL_H

#include <stddef.h>
#include <stdint.h>

#if defined(CALCTOOL_BUILDING)
#define CALCTOOL_API __attribute__((visibility("default")))
#else
#define CALCTOOL_API
#endif

#if defined(__cplusplus)
#define CALCTOOL_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
#define CALCTOOL_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Fixed values the module passes; a host may check them. */
enum {
  CALCTOOL_STOCK_MODE = 65535,       /* second argument of StockInfoCallBack */
  CALCTOOL_NAME_BUFFER_SIZE = 100,   /* bytes of the name and code buffers */
  CALCTOOL_EXRIGHTS_KIND = 164,      /* third argument of ExRightsCallBack */
  CALCTOOL_EXRIGHTS_CAPACITY = 1000, /* records the ex-rights buffer holds */
  CALCTOOL_EXRIGHTS_BLOCK_SIZE = 7,  /* bytes of each of the two zero blocks */
  CALCTOOL_SERVICE_DISPLAY = 119,    /* service number of HostServiceCallBack */
  CALCTOOL_OP_RESOLUTION = 2,        /* answer the window's dots per inch */
  CALCTOOL_OP_SCALE_VALUE = 3,       /* answer the pixel value scaled for the window */
  CALCTOOL_OP_SCALING_LEVEL = 4      /* answer 10 + scaling level (below 10: no scaling) */
};

/*
 * One ex-rights event as the host writes it: 29 bytes, packed, numbers
 * little-endian. The module reads date, dividend and shares only; the
 * reserved bytes are the host's own.
 */
#pragma pack(push, 1)
typedef struct CALCTOOL_ExRightsRecord {
  uint8_t reserved0[8];
  int32_t date;          /* event date as the decimal number YYYYMMDD, e.g. 20230615 */
  uint8_t reserved1[1];
  float dividend;        /* cash dividend, yuan per 10 shares */
  uint8_t reserved2[4];
  float shares;          /* bonus plus transferred shares per 10 shares */
  uint8_t reserved3[4];
} CALCTOOL_ExRightsRecord;
#pragma pack(pop)

/*
 * Stock information and daily price limits; registered with
 * CALCTOOL_SetCallBack. Called in one of two ways:
 *  - lookup: name, currentPrice and previousClose set (market only on the
 *    agreed-repurchase page), basePrice 0.0, limitUp and limitDown null;
 *  - limit request: name, prices and market null, basePrice set, limitUp and
 *    limitDown set; code is then passed as typed, whatever its length.
 * Fill what you know; leave the rest. The result is ignored.
 */
typedef int32_t (*StockInfoCallBack)(
    const char* code,      /* NUL-terminated code text (six characters for a lookup) */
    uint16_t mode,         /* always CALCTOOL_STOCK_MODE (65535) */
    char* name,            /* out or null: 100-byte zero-filled buffer for the NUL-terminated GBK name */
    float* currentPrice,   /* out or null: current price, preset 0; 0 when not trading */
    float* previousClose,  /* out or null: previous close, preset 0 */
    uint16_t* market,      /* out or null: the stock's market code; 1 makes the agreed-repurchase page charge the transfer fee */
    double basePrice,      /* in: base price for the limits, 0.0 in a lookup */
    double* limitUp,       /* out or null: limit-up price for basePrice */
    double* limitDown);    /* out or null: limit-down price for basePrice */

/*
 * Ex-rights history (cash dividends, bonus and transferred shares);
 * registered with CALCTOOL_SetCallBack2. Write at most `capacity` records
 * from the start of `records` and return how many were written; 0 or a
 * negative value means none. The module never reads more than `capacity`.
 */
typedef int32_t (*ExRightsCallBack)(
    char* code,            /* 100-byte zero-filled buffer holding the NUL-terminated six-character code */
    int32_t minusOne,      /* always -1 */
    int32_t kind,          /* always CALCTOOL_EXRIGHTS_KIND (164) */
    CALCTOOL_ExRightsRecord* records, /* out: zero-filled room for `capacity` records */
    uint16_t capacity,     /* always CALCTOOL_EXRIGHTS_CAPACITY (1000) */
    uint8_t* block1,       /* 7 zero bytes; not read back */
    uint8_t* block2,       /* 7 zero bytes; not read back */
    uint8_t zero8,         /* always 0 */
    int32_t zero32);       /* always 0 */

/*
 * Display scaling; registered with CALCTOOL_SetCallBack3. The module asks
 * operation 4 once for the life of the module; if its answer is 11 or more
 * it asks operation 2, and when that answer is above 96 it asks operation 3
 * for each pixel value it lays out.
 */
typedef int32_t (*HostServiceCallBack)(
    const char* text,      /* always an empty string */
    int32_t minusOne,      /* always -1 */
    uintptr_t window,      /* native window id of the title label (X11 window id); operation 4 passes the address of `text` */
    int32_t value,         /* operation 3: the pixel value to scale; otherwise 0 */
    uint16_t service,      /* always CALCTOOL_SERVICE_DISPLAY (119) */
    uint16_t operation,    /* CALCTOOL_OP_RESOLUTION, CALCTOOL_OP_SCALE_VALUE or CALCTOOL_OP_SCALING_LEVEL */
    int32_t zero);         /* always 0 */


CALCTOOL_STATIC_ASSERT(sizeof(float) == 4, "float must be IEEE 754 single precision");
CALCTOOL_STATIC_ASSERT(sizeof(CALCTOOL_ExRightsRecord) == 29, "ex-rights record is 29 bytes");
CALCTOOL_STATIC_ASSERT(offsetof(CALCTOOL_ExRightsRecord, date) == 8, "date at offset 8");
CALCTOOL_STATIC_ASSERT(offsetof(CALCTOOL_ExRightsRecord, dividend) == 13, "dividend at offset 13");
CALCTOOL_STATIC_ASSERT(offsetof(CALCTOOL_ExRightsRecord, shares) == 21, "shares at offset 21");

/* Opens the calculator window, or raises (and restores) the open one.
 * Always 1. The first call in a host without a Qt application of its own
 * returns once the window is up (about a tenth of a second, at most 5 s, or
 * sooner when the window asks the host something); later calls return at
 * once. */
CALCTOOL_API int32_t CALCTOOL_ShowFunc(void);

/* Register (or, with null, unregister) one callback each. */
CALCTOOL_API void CALCTOOL_SetCallBack(StockInfoCallBack callback);
CALCTOOL_API void CALCTOOL_SetCallBack2(ExRightsCallBack callback);
CALCTOOL_API void CALCTOOL_SetCallBack3(HostServiceCallBack callback);

#ifdef __cplusplus
}
#endif

#endif /* CALCTOOL_CALCTOOL_H */
