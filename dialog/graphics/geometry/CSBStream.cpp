/*
 * Converts doubles and 32-bit integers to little-endian bytes and back, and moves them through
 * stdio streams or framework files. The overloaded RawRead and RawWrite absorb the difference
 * between the two kinds of stream, the templates above them do the encoding, and the public
 * functions only select the template. A null stream, a short transfer and a framework exception
 * all end as a plain false. A failed transfer does not move the stream back to where it started.
 */
#include "CSBStream.h"

#include <afx.h>

#include <cstring>
#include <vector>

namespace
{
// The stored form is little-endian whatever the host order is.
void EncodeDouble(double value, unsigned char* out)
{
    // Copying the bits into an integer lets the shifts below pick bytes by weight, independent of
    // how the host lays them out in memory.
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

double DecodeDouble(const unsigned char* in)
{
    // Each byte is widened before the shift; as a plain int it could not be shifted by 32 bits or
    // more.
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

bool RawRead(FILE* fp, unsigned char* buf, std::size_t n)
{
    // With an element size of 1, fread returns the number of bytes, so a partial read is seen as a
    // mismatch with n.
    return fp && std::fread(buf, 1, n, fp) == n;
}

bool RawWrite(FILE* fp, const unsigned char* buf, std::size_t n)
{
    return fp && std::fwrite(buf, 1, n, fp) == n;
}

// The framework file reports failures by exception (thrown as a pointer); here they become a
// failed transfer.
bool RawRead(CFile* pFile, unsigned char* buf, std::size_t n)
{
    if (!pFile)
        return false;
    try
    {
        // Read returns a smaller count at the end of the file without throwing, so the count needs
        // its own check.
        return pFile->Read(buf, static_cast<UINT>(n)) == n;
    }
    catch (CException* e)
    {
        // Framework exceptions are caught by pointer and have to be released through Delete.
        e->Delete();
        return false;
    }
}

bool RawWrite(CFile* pFile, const unsigned char* buf, std::size_t n)
{
    if (!pFile)
        return false;
    try
    {
        // Write has no result and signals failure only by throwing, so getting past this call
        // means success.
        pFile->Write(buf, static_cast<UINT>(n));
        return true;
    }
    catch (CException* e)
    {
        e->Delete();
        return false;
    }
}

// Values decoded before a failure stay in the array: 20 bytes for three doubles fill the first two
// and fail on the third. Callers must reset their object themselves.
template <class S> bool ReadEach(S* s, double* values, int count)
{
    unsigned char buf[8];
    for (int i = 0; i < count; ++i)
    {
        if (!RawRead(s, buf, 8))
            return false;
        values[i] = DecodeDouble(buf);
    }
    return true;
}

template <class S> bool WriteEach(S* s, const double* values, int count)
{
    unsigned char buf[8];
    for (int i = 0; i < count; ++i)
    {
        EncodeDouble(values[i], buf);
        if (!RawWrite(s, buf, 8))
            return false;
    }
    return true;
}

// Decoding starts only after the whole block has arrived, so a short read leaves the target array
// untouched, unlike ReadEach.
template <class S> bool ReadAll(S* s, double* values, int count)
{
    std::vector<unsigned char> buf(static_cast<std::size_t>(count) * 8);
    if (!RawRead(s, buf.data(), buf.size()))
        return false;
    for (int i = 0; i < count; ++i)
        values[i] = DecodeDouble(&buf[8 * i]);
    return true;
}

template <class S> bool WriteAll(S* s, const double* values, int count)
{
    std::vector<unsigned char> buf(static_cast<std::size_t>(count) * 8);
    for (int i = 0; i < count; ++i)
        EncodeDouble(values[i], &buf[8 * i]);
    return RawWrite(s, buf.data(), buf.size());
}

template <class S> bool ReadI32(S* s, std::int32_t& value)
{
    unsigned char buf[4];
    if (!RawRead(s, buf, 4))
        return false;
    // Assembled unsigned so the top byte can be shifted into bit 31; FF FF FF FF then converts to
    // -1.
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(buf[i]) << (8 * i);
    value = static_cast<std::int32_t>(u);
    return true;
}

template <class S> bool WriteI32(S* s, std::int32_t value)
{
    unsigned char buf[4];
    const std::uint32_t u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        buf[i] = static_cast<unsigned char>(u >> (8 * i));
    return RawWrite(s, buf, 4);
}
}

namespace CSBStream
{
bool ReadDoubles(FILE* fp, double* values, int count) { return ReadEach(fp, values, count); }
bool ReadDoubles(CFile* pFile, double* values, int count) { return ReadEach(pFile, values, count); }
bool WriteDoubles(FILE* fp, const double* values, int count) { return WriteEach(fp, values, count); }
bool WriteDoubles(CFile* pFile, const double* values, int count) { return WriteEach(pFile, values, count); }

bool ReadBlock(FILE* fp, double* values, int count) { return ReadAll(fp, values, count); }
bool ReadBlock(CFile* pFile, double* values, int count) { return ReadAll(pFile, values, count); }
bool WriteBlock(FILE* fp, const double* values, int count) { return WriteAll(fp, values, count); }
bool WriteBlock(CFile* pFile, const double* values, int count) { return WriteAll(pFile, values, count); }

bool ReadInt32(FILE* fp, std::int32_t& value) { return ReadI32(fp, value); }
bool ReadInt32(CFile* pFile, std::int32_t& value) { return ReadI32(pFile, value); }
bool WriteInt32(FILE* fp, std::int32_t value) { return WriteI32(fp, value); }
bool WriteInt32(CFile* pFile, std::int32_t value) { return WriteI32(pFile, value); }

long long RemainingBytes(FILE* fp)
{
    if (!fp)
        return -1;
    const long pos = std::ftell(fp);
    // A stream that cannot seek, such as a pipe, already fails at ftell with -1.
    if (pos < 0 || std::fseek(fp, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(fp);
    // Back to the old position, so the caller can go on reading where it was. If the second ftell
    // failed, end is -1 and therefore below pos, which gives -1.
    std::fseek(fp, pos, SEEK_SET);
    return end < pos ? -1 : static_cast<long long>(end - pos);
}

long long RemainingBytes(CFile* pFile)
{
    if (!pFile)
        return -1;
    try
    {
        const ULONGLONG len = pFile->GetLength();
        const ULONGLONG pos = pFile->GetPosition();
        // Both numbers are unsigned, so a position past the end would wrap to a huge remainder
        // without this comparison.
        return len < pos ? 0 : static_cast<long long>(len - pos);
    }
    catch (CException* e)
    {
        e->Delete();
        return -1;
    }
}
}
