/*
 * Checks CFile and CStdioFile on real files in temporary folders: binary reads and seeks, open
 * modes, reported causes of failure, backslash paths, renaming, file status and text lines. Most
 * tests write a file, close it by scope or by call, and then look at it again through a second
 * object or through the folder helper, so that what reached the disk is compared and not a state
 * held in the object.
 */
#include "afx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "ostrel_test_support.h"

namespace {

std::string Backslashed(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

TEST(CFile, BinaryRoundTripWithSeek) {
  TempFolder dir;
  const std::string path = dir / "werte.bin";
  // Three doubles of 8 bytes make 24 bytes, with the values at offsets 0, 8 and 16. They are
  // stored as raw bytes, so the exact comparisons below are valid even for 1e-300.
  const double values[3] = {1.5, -2.25, 1e-300};
  {
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    for (double v : values) f.Write(&v, sizeof v);
    EXPECT_EQ(f.GetLength(), 24u);
    EXPECT_EQ(f.GetPosition(), 24u);
    f.Close();
  }
  CFile f(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
  EXPECT_STREQ(f.GetFileName(), "werte.bin");
  EXPECT_STREQ(f.GetFileTitle(), "werte");
  EXPECT_STREQ(f.GetFilePath(), path.c_str());
  double v = 0;
  EXPECT_EQ(f.Seek(8, CFile::begin), 8u);
  EXPECT_EQ(f.Read(&v, sizeof v), sizeof v);
  EXPECT_EQ(v, -2.25);
  // Eight bytes back from the end of 24 is 16, the start of the third value; Seek returns the new
  // position from the start.
  EXPECT_EQ(f.Seek(-8, CFile::end), 16u);
  EXPECT_EQ(f.Read(&v, sizeof v), sizeof v);
  EXPECT_EQ(v, 1e-300);
  EXPECT_EQ(f.Read(&v, sizeof v), 0u);  // at the end
  f.SeekToBegin();
  EXPECT_EQ(f.GetPosition(), 0u);
  EXPECT_EQ(f.SeekToEnd(), 24u);
}

TEST(CFile, CreateTruncatesUnlessAskedNotTo) {
  TempFolder dir;
  dir.Write("a.txt", "0123456789");
  {
    CFile f((dir / "a.txt").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(f.GetLength(), 10u);
    f.Write("AB", 2);  // at the start: CFile does not append
  }
  EXPECT_EQ(dir.Read("a.txt"), "AB23456789");
  {
    // Nothing is written here: opening with modeCreate alone must already empty the file.
    CFile f((dir / "a.txt").c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(f.GetLength(), 0u);
  }
  EXPECT_EQ(dir.Read("a.txt"), "");
}

TEST(CFile, MissingFileGivesFalseAndTheCause) {
  TempFolder dir;
  const std::string missing = dir / "fehlt.vkx";
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open(missing.c_str(), CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  // 2 is the code for a missing file both as ENOENT and as the Windows ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(e.m_lOsError, 2);
  EXPECT_STREQ(e.m_strFileName, missing.c_str());
  EXPECT_EQ(f.m_hFile, CFile::hFileNull);
  // modeCreate may make the file but not the folder "kein" above it, so this open must fail as
  // well.
  EXPECT_FALSE(f.Open((dir / "kein/ordner.vkx").c_str(), CFile::modeCreate | CFile::modeWrite, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);

  // The throwing constructor raises a CFileException*, which callers catch.
  int cause = -1;
  // If nothing were thrown, cause would stay -1 and the comparison after the block would fail.
  try {
    CStdioFile s(missing.c_str(), CFile::modeRead | CFile::typeText);
  } catch (CFileException* ex) {
    cause = ex->m_cause;
    // The exception is thrown as a pointer, so the handler that ends its journey has to free it
    // with Delete.
    ex->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);
  EXPECT_FALSE(std::filesystem::exists(missing));  // reading never creates
}

TEST(CFile, FolderIsNotAFile) {
  TempFolder dir;
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open(dir.Path().c_str(), CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::accessDenied);
  // Asking to create must not replace the folder either, which the next check confirms.
  EXPECT_FALSE(f.Open(dir.Path().c_str(), CFile::modeCreate | CFile::modeWrite, &e));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(CFile, BackslashPathsReachTheFile) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "Unter Ordner");
  // The path has spaces and an umlaut besides the backslashes, so the conversion of separators
  // must leave all other bytes alone.
  const std::string winPath = Backslashed(dir / "Unter Ordner/Dach Ä.vkx");
  {
    CFile f(winPath.c_str(), CFile::modeCreate | CFile::modeWrite);
    f.Write("x", 1);
    EXPECT_STREQ(f.GetFilePath(), (dir / "Unter Ordner/Dach Ä.vkx").c_str());  // returned with '/'
    EXPECT_STREQ(f.GetFileName(), "Dach Ä.vkx");
  }
  EXPECT_EQ(dir.Read("Unter Ordner/Dach Ä.vkx"), "x");
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus(winPath.c_str(), st));
  EXPECT_EQ(st.m_size, 1u);
  EXPECT_STREQ(st.m_szFullName, (dir / "Unter Ordner/Dach Ä.vkx").c_str());
  EXPECT_EQ(st.m_attribute & CFile::directory, 0);
  EXPECT_FALSE(CFile::GetStatus(Backslashed(dir / "nichts").c_str(), st));
}

TEST(CFile, RenameNeverReplacesAndRemoveReportsMissing) {
  TempFolder dir;
  dir.Write("alt.txt", "alt");
  dir.Write("da.txt", "da");
  CFile::Rename((dir / "alt.txt").c_str(), Backslashed(dir / "neu.txt").c_str());
  EXPECT_EQ(dir.Read("neu.txt"), "alt");
  int cause = -1;
  try {
    // Both files exist at this point. The rename has to fail with accessDenied, and the two reads
    // below show that neither the source nor the target was changed.
    CFile::Rename((dir / "neu.txt").c_str(), (dir / "da.txt").c_str());
  } catch (CFileException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CFileException::accessDenied);
  EXPECT_EQ(dir.Read("da.txt"), "da");   // the existing file is untouched
  EXPECT_EQ(dir.Read("neu.txt"), "alt");

  CFile::Remove((dir / "neu.txt").c_str());
  EXPECT_FALSE(std::filesystem::exists(dir / "neu.txt"));
  // Reset, so that the cause from the rename cannot pass for that of the second Remove.
  cause = -1;
  try {
    CFile::Remove((dir / "neu.txt").c_str());
  } catch (CFileException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);
}

TEST(CFile, StatusTimesAndReadOnly) {
  TempFolder dir;
  dir.Write("s.txt", "abc");
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus((dir / "s.txt").c_str(), st));
  st.m_mtime = CTime(2020, 5, 17, 12, 30, 0);
  st.m_atime = CTime();  // zero: left as it is
  st.m_attribute |= CFile::readOnly;
  // The new time and the read-only bit go in with one call, so setting one must not prevent or
  // undo the other.
  CFile::SetStatus((dir / "s.txt").c_str(), st);
  CFileStatus back;
  ASSERT_TRUE(CFile::GetStatus((dir / "s.txt").c_str(), back));
  EXPECT_EQ(back.m_mtime, CTime(2020, 5, 17, 12, 30, 0));
  EXPECT_TRUE(back.m_attribute & CFile::readOnly);
  // ~ promotes its operand to int, hence the cast back to the BYTE of the attribute field.
  back.m_attribute &= static_cast<BYTE>(~CFile::readOnly);
  CFile::SetStatus((dir / "s.txt").c_str(), back);
  ASSERT_TRUE(CFile::GetStatus((dir / "s.txt").c_str(), back));
  EXPECT_FALSE(back.m_attribute & CFile::readOnly);
}

TEST(CStdioFile, ReadsCrLfAndLfLines) {
  CStdioFile f;
  ASSERT_TRUE(f.Open(OSTREL_TESTDATA "/crlf_lines.txt", CFile::modeRead | CFile::typeText));
  std::vector<std::string> lines;
  CString line;
  while (f.ReadString(line)) lines.push_back(line.GetString());
  // An empty line is returned as an empty text with success, and a last line without a line end
  // still counts as a line. Only the call after it returns false.
  EXPECT_EQ(lines, (std::vector<std::string>{"Kehlbalken", "Höhe 2,5 m", "", "letzte Zeile ohne Ende"}));
  EXPECT_FALSE(f.ReadString(line));
  EXPECT_TRUE(line.IsEmpty());

  TempFolder dir;
  // One file mixes both line ends, so the reader must decide at each line and not once per file.
  dir.Write("lf.txt", "eins\nzwei\n\ndrei\r\n");
  CStdioFile g((dir / "lf.txt").c_str(), CFile::modeRead | CFile::typeText);
  lines.clear();
  while (g.ReadString(line)) lines.push_back(line.GetString());
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei", "", "drei"}));
  g.SeekToBegin();
  // Four bytes hold three characters and the closing zero, so "eins\n" arrives in two parts:
  // "ein", then "s\n". This overload keeps the line end, which the CString overload removes.
  char buf[4];
  EXPECT_STREQ(g.ReadString(buf, sizeof buf), "ein");  // at most size - 1 bytes
  EXPECT_STREQ(g.ReadString(buf, sizeof buf), "s\n");
}

TEST(CStdioFile, WriteAndAppendRoundTrip) {
  TempFolder dir;
  const std::string path = dir / "log.txt";
  {
    CStdioFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    f.WriteString("Sparren 8/20\n");
    f.WriteString("Höhe\r\n");
  }
  {
    // Made without truncating: the stream appends.
    CStdioFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText);
    f.WriteString("dazu\n");
    EXPECT_EQ(f.GetLength(), 25u);  // 13 + 7 (ö is two bytes) + 5
  }
  EXPECT_EQ(dir.Read("log.txt"), "Sparren 8/20\nHöhe\r\ndazu\n");
  CStdioFile f(path.c_str(), CFile::modeRead);
  CString a, b, c;
  ASSERT_TRUE(f.ReadString(a) && f.ReadString(b) && f.ReadString(c));
  EXPECT_STREQ(a, "Sparren 8/20");
  EXPECT_STREQ(b, "Höhe");
  EXPECT_STREQ(c, "dazu");
  // Zero-filled, so the three bytes read below are followed by a terminator and can be compared as
  // text.
  char raw[4] = {};
  // The three lines have been consumed, so the raw read needs the position back at the start.
  f.SeekToBegin();
  EXPECT_EQ(f.Read(raw, 3), 3u);
  EXPECT_STREQ(raw, "Spa");
  f.Close();
  // Close must also clear the stream pointer, not just release the stream.
  EXPECT_EQ(f.m_pStream, nullptr);
}

}  // namespace
