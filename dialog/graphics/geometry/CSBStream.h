// CSBStream: byte-exact transfer of the geometry kernel's stored form (little-endian doubles and
// 32-bit counts) through stdio streams and framework files, with every transfer checked.
#pragma once

#include <cstdint>
#include <cstdio>

class CFile;

namespace CSBStream
{
// Each double is one transfer of 8 bytes; each returns false on a short or failed transfer.
bool ReadDoubles(FILE* fp, double* values, int count);
bool ReadDoubles(CFile* pFile, double* values, int count);
bool WriteDoubles(FILE* fp, const double* values, int count);
bool WriteDoubles(CFile* pFile, const double* values, int count);

// A block of doubles as one transfer (the matrix's 128 bytes).
bool ReadBlock(FILE* fp, double* values, int count);
bool ReadBlock(CFile* pFile, double* values, int count);
bool WriteBlock(FILE* fp, const double* values, int count);
bool WriteBlock(CFile* pFile, const double* values, int count);

bool ReadInt32(FILE* fp, std::int32_t& value);
bool ReadInt32(CFile* pFile, std::int32_t& value);
bool WriteInt32(FILE* fp, std::int32_t value);
bool WriteInt32(CFile* pFile, std::int32_t value);

// Bytes left between the current position and the end, or -1 when the stream cannot tell
// (a pipe); used to refuse counts that the remaining data cannot hold.
long long RemainingBytes(FILE* fp);
long long RemainingBytes(CFile* pFile);
}
