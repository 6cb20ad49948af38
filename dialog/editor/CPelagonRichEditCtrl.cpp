/*
 * Sets up the control's formula colour and character tables, and scans a text for take-over
 * commands, joining each name and its quoted arguments with bars.
 */
#include "CPelagonRichEditCtrl.h"

#include "formula_text.h"

#include <string>

CPelagonRichEditCtrl::CPelagonRichEditCtrl() : m_crFormula(kFormulaColour)
{
  InitFormulaCharTables();
}

CPelagonRichEditCtrl::~CPelagonRichEditCtrl() = default;

void CPelagonRichEditCtrl::ParseTakeOverCommands(const CString& strText, CStringArray& arrCommands)
{
  // A command name longer than this is not one.
  constexpr std::size_t kMaxName = 31;
  arrCommands.RemoveAll();
  const std::string s = strText.str();
  for (std::size_t at = s.find("$C_"); at != std::string::npos; at = s.find("$C_", at + 1)) {
    const std::size_t nameStart = at + 3;
    const std::size_t open = s.find('(', nameStart);
    if (open == std::string::npos || open - nameStart > kMaxName)
      continue;
    std::string command = s.substr(nameStart, open - nameStart);
    bool complete = false;
    std::size_t i = open + 1;
    while (i < s.size()) {
      if (s[i] == ')') {
        complete = true;
        break;
      }
      if (s[i] != '"') {
        ++i;
        continue;
      }
      // A quoted argument is taken whole, so a parenthesis inside it does not end the command:
      // $C_f("a)b") gives f|a)b.
      const std::size_t close = s.find('"', i + 1);
      if (close == std::string::npos)
        break;
      command += '|';
      command.append(s, i + 1, close - i - 1);
      i = close + 1;
    }
    if (!complete)
      continue;
    arrCommands.Add(command.c_str());
    // The search goes on behind the closing parenthesis, so a "$C_" within an argument does not
    // start another command.
    at = i;
  }
}
