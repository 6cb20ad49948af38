// CRtfTables: the font, colour and style tables of one report. The fixed entries come first
// (the numbers callers rely on: fonts 0 and 1 the text font, 2 Symbol, 3 a fixed font; colour
// 6 the warning red); entries brought in by inserted RTF files follow them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRtfTables {
public:
  struct Font {
    std::string props;  // family and charset words, e.g. "\fswiss\fcharset0"
    std::string name;
  };
  struct Colour {
    bool automatic = false;
    int red = 0, green = 0, blue = 0;
  };
  struct Style {
    int number = 0;
    std::string kind;        // "s" paragraph, "cs" character, "ts" table, "ds" section
    std::string definition;  // the style's formatting words
    std::string name;
  };

  CRtfTables();

  // Construction from inserted files: the report's number of an entry (found or added).
  int FindOrAddFont(const std::string& props, const std::string& name);
  int FindOrAddColour(int red, int green, int blue);
  int FindStyle(std::string_view name) const;  // -1 when there is none
  int AddStyle(const std::string& kind, const std::string& definition, const std::string& name);
  void SetStyleDefinition(int number, const std::string& definition);

  // Entries given by number (a caller's own header tables): a font or colour number past the
  // end extends the table (gaps take the text font, the automatic colour); a style replaces the
  // one of the same kind and number or is added.
  void SetFont(int number, const Font& font);
  void SetColour(int number, const Colour& colour);
  void SetStyle(const Style& style);

  // Document form.
  void AppendTables(std::string& out) const;  // \fonttbl, \colortbl and \stylesheet groups

  const std::vector<Font>& Fonts() const { return m_fonts; }
  const std::vector<Colour>& Colours() const { return m_colours; }
  const std::vector<Style>& Styles() const { return m_styles; }

private:
  std::vector<Font> m_fonts;
  std::vector<Colour> m_colours;
  std::vector<Style> m_styles;
};

// Style numbers of the fixed stylesheet.
enum RtfStyleNumber {
  kStyleNormal = 0,
  kStyleHeading1 = 1,
  kStyleHeading2 = 2,
  kStyleHeading3 = 3,
  kStyleBold = 4,
  kStyleAnnotation = 5,
  kStyleHeader = 6,
  kStyleFootnoteText = 7,
  kStyleFootnoteReference = 16
};

// The paragraph words of a fixed style ("\s1\sb360…"), written in front of a paragraph's text.
std::string ParagraphStyleWords(int rtfStyle);
