/*
 * Checks byte comparison, fingerprints of elements and files, and the way through a binary
 * attribute and back. The element tests build small documents with Doc, and the file test writes
 * into a TempFolder. Several cases pass in a fingerprint that is not zero, to prove that a failed
 * call clears it.
 */
#include "CFingerPrint.h"

#include <gtest/gtest.h>

#include "ostrel_test_support.h"

namespace
{
// A document with an element "input" holding one attribute of the given value.
TRELM_HANDLE Doc(const char* value, TRELM_HANDLE& input)
{
  // The caller owns the returned document and closes it with TRELM_CloseDoc; input is a handle
  // into that document.
  const TRELM_HANDLE doc = TRELM_CreateDoc("position");
  input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  TRELM_SetString(input, "roofType", value);
  // The same in each document, so two of them differ in roofType alone.
  TRELM_SetDouble(TRELM_AddChildElement(input, "load"), "sk", 0.85);
  return doc;
}
}

TEST(CFingerPrint, AFreshOneIsZeroAndComparesByBytes)
{
  CFingerPrint a, b;
  for (BYTE x : a.m_data)
    EXPECT_EQ(x, 0);
  EXPECT_TRUE(a == b);
  b.m_data[15] = 1;
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a < b);
  // The first byte now outweighs the 1 in b's last byte. As a signed value 0x80 would be -128 and
  // a would still come first.
  a.m_data[0] = 0x80; // bytes compare as unsigned values
  EXPECT_TRUE(b < a);
}

TEST(CFingerPrint, EqualElementsMatchAndAChangedOneDoesNot)
{
  TRELM_HANDLE e1, e2, e3;
  const TRELM_HANDLE d1 = Doc("Sparrendach", e1), d2 = Doc("Sparrendach", e2), d3 = Doc("Pfettendach", e3);
  CFingerPrint p1, p2, p3;
  ASSERT_TRUE(GetElementFingerPrint(e1, p1));
  ASSERT_TRUE(GetElementFingerPrint(e2, p2));
  ASSERT_TRUE(GetElementFingerPrint(e3, p3));
  EXPECT_EQ(p1, p2);
  EXPECT_NE(p1, p3);
  EXPECT_NE(p1, CFingerPrint());
  TRELM_CloseDoc(d1);
  TRELM_CloseDoc(d2);
  TRELM_CloseDoc(d3);
  // Made non-zero beforehand, so the comparison below shows that the failed call cleared it.
  CFingerPrint none;
  none.m_data[3] = 9;
  EXPECT_FALSE(GetElementFingerPrint(0, none));
  EXPECT_EQ(none, CFingerPrint());
}

TEST(CFingerPrint, FilesOfEqualAndChangedBytes)
{
  TempFolder dir;
  dir.Write("a.rtf", "{\\rtf1 Bericht}");
  dir.Write("b.rtf", "{\\rtf1 Bericht}");
  dir.Write("c.rtf", "{\\rtf1 Bericht!}");
  CFingerPrint a, b, c, missing;
  ASSERT_TRUE(GetFileFingerPrint((dir / "a.rtf").c_str(), a));
  ASSERT_TRUE(GetFileFingerPrint((dir / "b.rtf").c_str(), b));
  ASSERT_TRUE(GetFileFingerPrint((dir / "c.rtf").c_str(), c));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_FALSE(GetFileFingerPrint((dir / "missing.rtf").c_str(), missing));
  EXPECT_EQ(missing, CFingerPrint());
}

TEST(CFingerPrint, StoredAsASixteenByteAttributeOfInfo)
{
  TRELM_HANDLE input;
  const TRELM_HANDLE doc = Doc("Kehlbalkendach", input);
  const TRELM_HANDLE info = TRELM_AddChildElement(TRELM_GetRootElement(doc), "info");
  CFingerPrint print, back;
  ASSERT_TRUE(GetElementFingerPrint(input, print));
  ASSERT_TRUE(StoreFingerPrint(info, "input_fingerprint", print));
  EXPECT_EQ(TRELM_GetBinDataLength(info, "input_fingerprint"), 16);
  ASSERT_TRUE(ReadFingerPrint(info, "input_fingerprint", back));
  EXPECT_EQ(back, print);
  // A damaged document: an attribute of another length is no fingerprint.
  const BYTE longer[20] = {1, 2, 3};
  TRELM_SetBinData(info, "output_fingerprint", sizeof longer, longer, 0);
  // back still holds the valid fingerprint read above, so the next check proves the clearing.
  EXPECT_FALSE(ReadFingerPrint(info, "output_fingerprint", back));
  EXPECT_EQ(back, CFingerPrint());
  EXPECT_FALSE(ReadFingerPrint(info, "missing", back));
  TRELM_CloseDoc(doc);
}
