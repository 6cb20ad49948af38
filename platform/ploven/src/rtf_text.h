// Text helpers of the report generator: the system's UTF-8 texts as RTF, and the number
// cells' templates.
#pragma once

#include <string>
#include <string_view>

// Appends a caller's text as RTF. ASCII stays as it is, so the control words and groups the
// caller wrote stay control words; other characters become \'xx (Windows-1252) or \uN?
// escapes; bytes that are not UTF-8 are taken as Windows-1252. Braces are balanced within the
// fragment (a stray "}" is written as a brace character, open groups are closed) and a
// trailing lone backslash is written as a backslash character, so one text cannot break the
// document around it. With lineBreaks a line feed becomes \line and a tab \tab. A footnote's
// text starts with the report's footnote paragraph (style 7).
void AppendRtfText(std::string& out, std::string_view text, bool lineBreaks = true);
std::string RtfText(std::string_view text, bool lineBreaks = true);

// Appends a text meant literally (names, units, descriptions, free texts of a document): every
// backslash and brace escaped, control characters below 0x20 dropped (a tab or line feed
// becomes a blank), so that no such text becomes a control word or a group. Other bytes stay
// as they are: text passed through AppendRtfText later encodes them there.
void AppendRtfLiteral(std::string& out, std::string_view text);

// True when the fragment's groups balance and it holds no "\\bin", "\\rtf", "\\*" and no
// destination word (header, footer, info, field, pict, object, font/colour/style tables …).
bool IsSafeRtfFragment(std::string_view text);

// Appends plain text (no control words meant): as AppendRtfLiteral, non-ASCII encoded as well.
void AppendRtfPlain(std::string& out, std::string_view text);

// The readable text of an RTF fragment: control words and braces dropped (for \info fields).
std::string StripRtfControls(std::string_view text);

// True when every printed character of an RTF fragment (blanks aside) is set in the Symbol font
// ("\\f2", as "{\\f2 \\'a3}" for the sign "less or equal"), and there is one at least.
bool OnlySymbolFontText(std::string_view text);

// The value with that many decimals, decimal point, no locale; "-0.00" is written "0.00".
std::string FormatFixed(double value, int decimals);

// The number cell's text: every "@" followed by a digit d becomes the value with d decimals;
// a blank is put in front when the placeholder follows a control word directly.
std::string FormatNumberTemplate(std::string_view templ, double value);
