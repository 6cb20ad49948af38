// UTF-8, the system's text encoding, and the Windows-1252 code page of older files and RTF
// escapes.
#pragma once

#include <string>

// Appends the code point as UTF-8; one beyond U+10FFFF or a surrogate becomes U+FFFD.
void AppendUtf8CodePoint(std::string& out, char32_t codePoint);
// The code point of a Windows-1252 byte (the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, unassigned
// there, stand for themselves).
char32_t Cp1252CodePoint(unsigned char byte);
