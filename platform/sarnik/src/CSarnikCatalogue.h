// CSarnikCatalogue: one translation catalogue of the localisation library, read from its file:
// German texts and their translations, grouped by context.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class CSarnikCatalogue {
public:
  // False when the file cannot be read (the catalogue is then empty).
  bool Load(const std::string& path);

  // The translation, or null when the catalogue has none for the text in that context.
  const std::string* Find(const std::string& application, const std::string& library,
                          const std::string& cls, const std::string& text) const;

  std::size_t Size() const;

private:
  struct Context {
    std::string parts[3];  // lower case; empty matches any
    std::unordered_map<std::string, std::string> entries;
  };
  std::vector<Context> m_contexts;
};
