/* The companion library's C interface: the records that pass through it and its eight
 * routines. Every multi-byte field is little-endian; the records have no padding. */
#ifndef QUENDARA_OMBLE_API_H
#define QUENDARA_OMBLE_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* One chess position. board[row * 9 + file]: file 1..8 = a..h, row 1..8 = rank 8..1; row 0
 * and file 0 are unused. Codes 0 empty, 1..6 White pawn, knight, bishop, rook, queen, king,
 * 7..12 the same for Black. */
typedef struct EnginePosition {
  uint8_t board[81];
  uint8_t enPassantFile;  /* 1..8, 0 for none */
  uint8_t whiteCastling;  /* 1 king side, 2 queen side */
  uint8_t blackCastling;
  int16_t sideToMove;     /* 0 White, -1 Black; never changed by the library */
} EnginePosition;

typedef struct EngineMove {
  uint8_t fromFile, fromRow, toFile, toRow;
  uint8_t castling;        /* 0 none, 1 king side, 2 queen side */
  uint8_t promotion;       /* piece code the pawn becomes, 0 for none */
  uint8_t enPassantFile;   /* square of the pawn taken en passant, 0 for none */
  uint8_t enPassantRow;
} EngineMove;

typedef struct EngineMoveList {
  EngineMove moves[256];
  uint8_t count;
} EngineMoveList;

/* A picture for the scaling routine: 32-bit pixels 0xAARRGGBB, rows bytesPerLine apart
 * (the layout of a 32-bit QImage). The routine's surface handles are pointers to these. */
typedef struct OmblePixelBuffer {
  uint32_t* pixels;
  int32_t width;
  int32_t height;
  int32_t bytesPerLine;
} OmblePixelBuffer;

#pragma pack(pop)

typedef void (*OmbleYieldRoutine)(void);
typedef void (*OmbleOutputRoutine)(int32_t length);

#if defined(QUENDARA_ENGINE_BUILD)
#define OMBLE_EXPORT __attribute__((visibility("default")))
#else
#define OMBLE_EXPORT
#endif

OMBLE_EXPORT void omble_EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output);
OMBLE_EXPORT void omble_UserPrompt(const char* text);
OMBLE_EXPORT void omble_GetTxt(char* buffer);
OMBLE_EXPORT void omble_MakeMove(EnginePosition* position, const EngineMove* move);
OMBLE_EXPORT void omble_GetMove(const EnginePosition* position, int32_t side, EngineMoveList* list);
OMBLE_EXPORT int32_t omble_InCheck(const EnginePosition* position, int32_t side);
OMBLE_EXPORT void omble_ForceMove(void);
/* source and destination are OmblePixelBuffer addresses (pointer-sized handles). */
OMBLE_EXPORT void omble_EnlargePicturePartial(intptr_t source, intptr_t destination,
                                              int32_t width, int32_t height, int32_t partLeft,
                                              int32_t partTop, int32_t partWidth,
                                              int32_t partHeight);

#ifdef __cplusplus
}
#endif

#endif
