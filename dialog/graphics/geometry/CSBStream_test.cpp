/*
 * Checks the stored form of the geometry objects byte by byte: exact layout and size, round trips
 * through stdio and framework files, and the behaviour on cut or damaged data. Written turns an
 * object into bytes, the tests shorten or alter these bytes, and ReadBack feeds them to another
 * object. Objects that are to fail usually start with non-default contents, so that it shows
 * whether the failed read has cleared them. The last test reads from a pipe, where the remaining
 * length is unknown.
 */
#include "CSBGeometry.h"

#include <afx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
std::vector<unsigned char> Bytes(FILE* fp)
{
    std::vector<unsigned char> out;
    // The rewind is needed for the result and also for stdio, which wants a repositioning between
    // writing and reading the same stream.
    std::rewind(fp);
    // An int, so that a data byte 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(fp)) != EOF)
        out.push_back(static_cast<unsigned char>(c));
    std::rewind(fp);
    return out;
}

// The caller owns the returned stream and closes it, which also deletes the temporary file.
FILE* StreamOf(const std::vector<unsigned char>& bytes)
{
    FILE* fp = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::rewind(fp);
    return fp;
}

template <class T> std::vector<unsigned char> Written(const T& obj)
{
    FILE* fp = std::tmpfile();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has a result.
    EXPECT_EQ(obj.WriteFile(fp), 1);
    std::vector<unsigned char> b = Bytes(fp);
    std::fclose(fp);
    return b;
}

// Returns only the outcome, so a test can still inspect what a failed read left in obj.
template <class T> bool ReadBack(const std::vector<unsigned char>& bytes, T& obj)
{
    FILE* fp = StreamOf(bytes);
    const bool ok = obj.ReadFile(fp) == 1;
    std::fclose(fp);
    return ok;
}

// Vertex 1 is (1, 0.5, -0.25) with a nonzero value, four different numbers, so exchanged fields
// would show up in a round trip.
CSBPolygon SamplePolygon(int vertices)
{
    CSBPolygon poly(CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 1, 1)));
    for (int i = 0; i < vertices; ++i)
        poly.m_Vertices.Add(CSBDPunkt(i, i * 0.5, -0.25 * i, i % 2 ? 0.41421356237 : 0.0));
    return poly;
}

// The process id in the name keeps parallel test runs apart. The destructor removes the file even
// when an ASSERT leaves the test early.
class TempPath
{
public:
    explicit TempPath(const char* name)
        : m_path((std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()))).string())
    {
    }
    ~TempPath() { std::filesystem::remove(m_path); }
    const char* c_str() const { return m_path.c_str(); }

private:
    std::string m_path;
};
}

TEST(CSBStream, PointIsThreeLittleEndianDoubles)
{
    const std::vector<unsigned char> b = Written(CSBPunkt(1.0, -2.0, 0.5));
    ASSERT_EQ(b.size(), 24u);
    // 1.0 = 0x3FF0000000000000, lowest byte first.
    const unsigned char one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    EXPECT_EQ(std::memcmp(b.data(), one, 8), 0);
    // -2.0 is 0xC000000000000000, so only the last byte differs from zero.
    const unsigned char minusTwo[8] = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    EXPECT_EQ(std::memcmp(b.data() + 8, minusTwo, 8), 0);
}

TEST(CSBStream, SizesOfEveryStoredForm)
{
    // The base object writes nothing yet still reports success. In the sizes below, 72 bytes are
    // the nine doubles of a plane, an arc adds three doubles, a polygon adds a 4-byte count, and
    // each vertex takes four doubles.
    EXPECT_EQ(Written(CSBGeoObjekt()).size(), 0u);
    EXPECT_EQ(Written(CSBVektor(1, 2, 3)).size(), 24u);
    EXPECT_EQ(Written(CSBDPunkt(1, 2, 3, 4)).size(), 32u);
    EXPECT_EQ(Written(CSBGerade(CSBPunkt(1, 2, 3), CSBPunkt(4, 5, 6))).size(), 48u);
    EXPECT_EQ(Written(CSBMatrix()).size(), 128u);
    EXPECT_EQ(Written(SBCoordinatePlane(1)).size(), 72u);
    EXPECT_EQ(Written(CSBVieleck()).size(), 72u);
    EXPECT_EQ(Written(CSBKreisbogen(SBCoordinatePlane(0), 2, 1, 3)).size(), 96u);
    EXPECT_EQ(Written(SamplePolygon(0)).size(), 76u);
    EXPECT_EQ(Written(SamplePolygon(3)).size(), 76u + 3 * 32u);
}

TEST(CSBStream, RoundTripsBitForBit)
{
    // 0.1 and 2/3 have no finite binary form, and 3.0e-310 is below the normal range of a double.
    // A detour through text or float would easily lose bits here.
    CSBDPunkt dp(0.1, -1e300, 3.0e-310, 2.0 / 3.0);
    CSBDPunkt dpBack;
    ASSERT_TRUE(ReadBack(Written(dp), dpBack));
    EXPECT_EQ(std::memcmp(&dp.m_dX, &dpBack.m_dX, 8), 0);
    EXPECT_EQ(dpBack.m_dY, dp.m_dY);
    EXPECT_EQ(dpBack.m_dZ, dp.m_dZ);
    EXPECT_EQ(dpBack.m_dValue, dp.m_dValue);

    CSBGerade line(CSBPunkt(1, 2, 3), CSBPunkt(-4, 5.5, 6));
    CSBGerade lineBack;
    ASSERT_TRUE(ReadBack(Written(line), lineBack));
    EXPECT_TRUE(lineBack.m_Point == line.m_Point);
    // The direction is end minus start, -4 - 1 = -5.
    EXPECT_EQ(lineBack.m_Direction.m_dX, -5.0);

    CSBMatrix m;
    m.SetRotation(0.1, 0.2, 0.3);
    m.Translate(7, 8, 9);
    CSBMatrix mBack;
    ASSERT_TRUE(ReadBack(Written(m), mBack));
    EXPECT_EQ(std::memcmp(m.m_dM, mBack.m_dM, sizeof(m.m_dM)), 0);

    CSBEbene plane(CSBPunkt(1, 2, 3), CSBPunkt(2, 2, 3), CSBPunkt(1, 5, 7));
    CSBEbene planeBack;
    ASSERT_TRUE(ReadBack(Written(plane), planeBack));
    EXPECT_TRUE(planeBack.m_Axis2 == plane.m_Axis2);
    CSBPunkt local;
    ASSERT_EQ(planeBack.GlobalToLocal(CSBPunkt(1, 5, 7), local), 1);  // transforms rebuilt
    // Seen from the origin (1, 2, 3) the point lies at (0, 3, 4), at right angles to the first
    // axis and 5 long, so its second local coordinate is 5.
    EXPECT_NEAR(local.m_dY, 5.0, 1e-12);

    // An arc reads its values as they are stored.
    CSBKreisbogen arc(SBCoordinatePlane(0), 2, 1, 3);
    // 9.0 is more than a full turn of about 6.28 and must still come back unchanged.
    arc.m_dStart = 9.0;
    CSBKreisbogen arcBack;
    ASSERT_TRUE(ReadBack(Written(arc), arcBack));
    EXPECT_EQ(arcBack.m_dRadius, 2.0);
    EXPECT_EQ(arcBack.m_dStart, 9.0);
    EXPECT_EQ(arcBack.m_dSweep, 3.0);

    const CSBPolygon poly = SamplePolygon(5);
    CSBPolygon polyBack;
    ASSERT_TRUE(ReadBack(Written(poly), polyBack));
    // The count is asserted first because the loop indexes the vertices that were read.
    ASSERT_EQ(polyBack.m_Vertices.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(polyBack.m_Vertices[i] == poly.m_Vertices[i]);
    EXPECT_TRUE(polyBack.m_Origin == poly.m_Origin);
}

TEST(CSBStream, FrameworkFileRoundTrip)
{
    // Declared before the files, so it is destroyed after them and the path is removed only once
    // they are closed.
    const TempPath path("csb_stream_roundtrip.bin");
    const CSBPolygon poly = SamplePolygon(4);
    const CSBKreisbogen arc(SBCoordinatePlane(2), 1.5, 0.5, 2.5);
    {
        CFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        EXPECT_EQ(poly.WriteStream(&f), 1);
        EXPECT_EQ(arc.WriteStream(&f), 1);
        EXPECT_EQ(CSBPunkt(4, 5, 6).WriteStream(&f), 1);
        // Closing completes the file before its size is taken.
        f.Close();
    }
    EXPECT_EQ(std::filesystem::file_size(path.c_str()), 76u + 4 * 32u + 96u + 24u);
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
    CSBPolygon polyBack;
    CSBKreisbogen arcBack;
    CSBPunkt p;
    // The three objects follow each other without separators and must be read in the order of
    // writing. Each read has to consume exactly its own bytes, or the next one starts in the wrong
    // place.
    EXPECT_EQ(polyBack.ReadStream(&f), 1);
    EXPECT_EQ(arcBack.ReadStream(&f), 1);
    EXPECT_EQ(p.ReadStream(&f), 1);
    EXPECT_EQ(polyBack.m_Vertices.GetSize(), 4);
    EXPECT_EQ(arcBack.m_dRadius, 1.5);
    EXPECT_EQ(p.m_dZ, 6.0);
    EXPECT_EQ(p.ReadStream(&f), 0);  // nothing left
    f.Close();
}

TEST(CSBStream, ShortReadsFailAndLeaveTheObjectEmpty)
{
    std::vector<unsigned char> b = Written(CSBPunkt(1, 2, 3));
    // 20 bytes hold x, y and half of z. Even the coordinates that arrived whole must not remain in
    // the point.
    b.resize(20);
    CSBPunkt p(9, 9, 9);
    EXPECT_FALSE(ReadBack(b, p));
    EXPECT_EQ(p.m_dX, 0.0);
    EXPECT_EQ(p.m_dZ, 0.0);

    std::vector<unsigned char> m = Written(CSBMatrix());
    m.resize(127);
    CSBMatrix mat;
    // A default matrix has 0 here, so the 5 shows whether the failed read has reset the contents.
    mat.m_dM[0][1] = 5;
    EXPECT_FALSE(ReadBack(m, mat));
    EXPECT_EQ(mat.m_dM[0][1], 0.0);

    std::vector<unsigned char> a = Written(CSBKreisbogen(SBCoordinatePlane(0), 2, 1, 3));
    // 80 bytes end after ten of the twelve doubles, so an arc with most of its data present must
    // still end up empty.
    a.resize(80);
    CSBKreisbogen arc(SBCoordinatePlane(0), 5, 0, 1);
    EXPECT_FALSE(ReadBack(a, arc));
    EXPECT_TRUE(arc.IsEmpty());
    EXPECT_EQ(arc.m_dRadius, 0.0);

    std::vector<unsigned char> e = Written(SBCoordinatePlane(0));
    e.resize(71);
    CSBEbene plane(SBCoordinatePlane(1));
    EXPECT_FALSE(ReadBack(e, plane));
    EXPECT_TRUE(plane.IsDegenerate());

    CSBPunkt sq[3] = {CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(0, 1, 0)};
    CSBVieleck area(SBCoordinatePlane(0), sq, 3);
    ASSERT_FALSE(area.IsEmpty());
    // The same 71 bytes, one short of a plane, go to an area that already has points; these must
    // disappear as well.
    EXPECT_FALSE(ReadBack(e, area));
    EXPECT_TRUE(area.IsEmpty());
    EXPECT_EQ(area.GetPointCount(), 0);

    CSBPunkt none;
    FILE* fp = nullptr;
    EXPECT_EQ(none.ReadFile(fp), 0);
    EXPECT_EQ(none.WriteFile(fp), 0);
    EXPECT_EQ(none.ReadStream(nullptr), 0);
}

namespace
{
// The count sits at offset 72, right behind the plane's nine doubles, so the input needs at least
// 76 bytes. It is taken by value, which leaves the caller's bytes intact for the next case.
std::vector<unsigned char> WithCount(std::vector<unsigned char> bytes, std::int32_t count)
{
    const std::uint32_t u = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i)
        bytes[72 + i] = static_cast<unsigned char>(u >> (8 * i));
    return bytes;
}
}

TEST(CSBStream, DamagedPolygonCountsAreRefused)
{
    const std::vector<unsigned char> good = Written(SamplePolygon(3));
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> cutVertex = good;
    // 91 bytes remain behind the count, but three vertices need 96.
    cutVertex.resize(good.size() - 5);
    std::vector<unsigned char> cutCount = good;
    // Only two of the four count bytes are left.
    cutCount.resize(74);
    // Four vertices would need 128 bytes where 96 are left. The count near the int limit, times 32
    // bytes per vertex, no longer fits in 32 bits.
    const Case cases[] = {
        {"count larger than the data", WithCount(good, 4)},
        {"count near the int limit", WithCount(good, 0x7FFFFFFF)},
        {"negative count", WithCount(good, -1)},
        {"last vertex cut short", cutVertex},
        {"count cut short", cutCount},
    };
    for (const auto& c : cases)
    {
        // Starts with two vertices and a usable plane, so both must visibly be gone after the
        // refusal.
        CSBPolygon poly = SamplePolygon(2);
        EXPECT_FALSE(ReadBack(c.bytes, poly)) << c.name;
        EXPECT_EQ(poly.m_Vertices.GetSize(), 0) << c.name;
        EXPECT_TRUE(poly.IsDegenerate()) << c.name;
    }
    // A count smaller than the data reads that many vertices and leaves the rest in the stream.
    FILE* fp = StreamOf(WithCount(good, 2));
    CSBPolygon poly;
    EXPECT_EQ(poly.ReadFile(fp), 1);
    EXPECT_EQ(poly.m_Vertices.GetSize(), 2);
    CSBDPunkt rest;
    EXPECT_EQ(rest.ReadFile(fp), 1);
    // Vertex i has x = i, so a 2 proves that the stream stopped exactly before the third vertex.
    EXPECT_EQ(rest.m_dX, 2.0);
    std::fclose(fp);
}

TEST(CSBStream, DamagedPolygonFromAPipeIsRefused)
{
    // A pipe cannot tell how much is left: the vertices are read one by one and the short read
    // is caught without reserving room for the damaged count.
    const std::vector<unsigned char> bytes = WithCount(Written(SamplePolygon(3)), 1000000);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The 172 bytes fit into the pipe's buffer, so writing them all before anyone reads does not
    // block.
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // With the writing end still open, the reader would wait for more data instead of seeing the
    // end.
    close(fds[1]);
    FILE* fp = fdopen(fds[0], "rb");
    ASSERT_NE(fp, nullptr);
    CSBPolygon poly = SamplePolygon(2);
    EXPECT_EQ(poly.ReadFile(fp), 0);
    EXPECT_EQ(poly.m_Vertices.GetSize(), 0);
    std::fclose(fp);
}
