// C1Tabelle: a numbered table of a fixed capacity (numbers 0 to N - 1) whose entries take their
// storage when they are first written; an entry not written reads as a default-constructed one,
// as in a table allocated whole. Entries keep their place while the table grows, so a reference
// to one stays valid; copies copy the entries written.
#pragma once

#include "C1Exception.h"

#include <memory>
#include <vector>

template <class T, int N>
class C1Tabelle
{
public:
  C1Tabelle() = default;
  C1Tabelle(const C1Tabelle& other) { CopyFrom(other); }
  C1Tabelle& operator=(const C1Tabelle& other)
  {
    if (this != &other) {
      C1Tabelle copy(other);
      m_Eintraege.swap(copy.m_Eintraege);
    }
    return *this;
  }
  C1Tabelle(C1Tabelle&&) noexcept = default;
  C1Tabelle& operator=(C1Tabelle&&) noexcept = default;

  // entry i for writing, taken on the first call; C1Exception for a number outside the table
  T& operator[](int i)
  {
    if (static_cast<size_t>(i) < m_Eintraege.size())
      if (T* e = m_Eintraege[static_cast<size_t>(i)].get())
        return *e;
    return Take(i);
  }
  const T& operator[](int i) const
  {
    static const T kLeer{};
    const T* e = Eintrag(i);
    return e ? *e : kLeer;
  }

  // the entry if it was written, else null
  const T* Eintrag(int i) const
  {
    return i >= 0 && i < static_cast<int>(m_Eintraege.size()) ? m_Eintraege[static_cast<size_t>(i)].get()
                                                                 : nullptr;
  }
  // fn(T&) for every entry written, in number order
  template <class F>
  void ForEach(F fn)
  {
    for (auto& e : m_Eintraege)
      if (e)
        fn(*e);
  }
  static constexpr int Kapazitaet() { return N; }

private:
  T& Take(int i)
  {
    if (i < 0 || i >= N)
      throw C1Exception("C1Tabelle, unzul. Nummer", "C1Tabelle");
    if (i >= static_cast<int>(m_Eintraege.size()))
      m_Eintraege.resize(static_cast<size_t>(i) + 1);
    std::unique_ptr<T>& e = m_Eintraege[static_cast<size_t>(i)];
    if (!e)
      e = std::make_unique<T>();
    return *e;
  }
  void CopyFrom(const C1Tabelle& other)
  {
    m_Eintraege.resize(other.m_Eintraege.size());
    for (size_t i = 0; i < other.m_Eintraege.size(); ++i)
      if (other.m_Eintraege[i])
        m_Eintraege[i] = std::make_unique<T>(*other.m_Eintraege[i]);
  }

  std::vector<std::unique_ptr<T>> m_Eintraege;  // up to the highest number written
};
