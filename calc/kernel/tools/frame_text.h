// frame_line: one output line of the frame check tool, built from text, integers and numbers in
// printf's forms %.6f and %.6e. The numbers are written by std::to_chars, which gives the digits
// printf gives (both round the exact binary value to the nearest, a tie to the even digit) at a
// fraction of its cost: a frame of 100,001 nodes prints some 425,000 lines.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>

class frame_line {
public:
  frame_line& text(const char* s)
  {
    const size_t n = std::strlen(s);
    std::memcpy(buf_ + n_, s, n);
    n_ += n;
    return *this;
  }
  frame_line& integer(int v) { return put(std::to_chars(at(), end(), v)); }
  frame_line& fixed(double v)
  {
    return put(std::to_chars(at(), end(), v, std::chars_format::fixed, 6));
  }
  frame_line& exponent(double v)
  {
    return put(std::to_chars(at(), end(), v, std::chars_format::scientific, 6));
  }
  // The line with its line feed.
  void print(std::FILE* f)
  {
    buf_[n_++] = '\n';
    std::fwrite(buf_, 1, n_, f);
    n_ = 0;
  }
  const char* data() const { return buf_; }
  size_t size() const { return n_; }

private:
  // A line holds a few numbers of at most 330 characters each (%.6f of the largest double).
  char buf_[4096];
  size_t n_ = 0;
  char* at() { return buf_ + n_; }
  char* end() { return buf_ + sizeof buf_ - 1; } // room for the line feed
  frame_line& put(std::to_chars_result r)
  {
    n_ = static_cast<size_t>(r.ptr - buf_);
    return *this;
  }
};
