// CRtfPicture: a picture for the report (an enhanced metafile, PNG, JPEG or BMP), recognised
// from its bytes with its own size, and written as an RTF \pict group; a true-colour bitmap is
// written as PNG.
#pragma once

#include <string>

class CRtfPicture {
public:
  enum Kind { None, Emf, Png, Jpeg, Bmp };

  // Recognises the bytes; false (with the reason) for an unknown or damaged picture.
  bool Load(std::string bytes, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);

  Kind GetKind() const { return m_kind; }
  double NaturalWidthCm() const { return m_widthCm; }
  double NaturalHeightCm() const { return m_heightCm; }

  // The size to show for the caller's size in cm: a size of 0 (or less) follows from the
  // other one and the picture's proportions; both 0 give the picture's own size.
  void DisplaySize(double widthCm, double heightCm, double& outWidthCm, double& outHeightCm) const;

  // The \pict group at that size (cm).
  std::string Group(double widthCm, double heightCm) const;

private:
  bool LoadEmf(std::string& error);
  bool LoadPng(std::string& error);
  bool LoadJpeg(std::string& error);
  bool LoadBmp(std::string& error);

  std::string m_bytes;   // the bytes written into the group (a BMP without its file header)
  Kind m_kind = None;
  int m_picw = 0;        // \picw, \pich: EMF in 0.01 mm, bitmaps in pixels
  int m_pich = 0;
  double m_widthCm = 0;  // own size
  double m_heightCm = 0;
};
