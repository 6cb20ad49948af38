// The framework's collection templates: CArray (a growable array), CList (a doubly linked list
// walked by POSITION) and CMap (a chained hash map whose walk follows its buckets, so that the
// order of a walk is the framework's), with the HashKey and CompareElements hooks they use.
#pragma once

#include "afx.h"

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// ---- Hooks -------------------------------------------------------------------------------------
// The hash of a key. Integers and pointers: the value shifted right by 4 (on 32 bits); texts: the
// classic hash = hash * 33 + c over the (signed) bytes. A key type of its own specialises
// HashKey<ARG_KEY>.
template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key) {
  using K = std::remove_cv_t<std::remove_reference_t<ARG_KEY>>;
  if constexpr (std::is_pointer_v<K>) {
    return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key) >> 4);
  } else {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "HashKey needs a specialisation for this key type");
    return static_cast<UINT>(static_cast<std::uint32_t>(key)) >> 4;
  }
}

inline UINT AfxHashText(LPCSTR key) {
  UINT nHash = 0;
  if (key)
    while (*key) nHash = (nHash << 5) + nHash + static_cast<UINT>(static_cast<int>(static_cast<signed char>(*key++)));
  return nHash;
}

template <>
inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key) { return AfxHashText(key); }
template <>
inline UINT AFXAPI HashKey<LPSTR>(LPSTR key) { return AfxHashText(key); }
template <>
inline UINT AFXAPI HashKey<const CString&>(const CString& key) { return AfxHashText(key); }
template <>
inline UINT AFXAPI HashKey<CString&>(CString& key) { return AfxHashText(key); }
template <>
inline UINT AFXAPI HashKey<CString>(CString key) { return AfxHashText(key); }

// Equality of two elements or keys; a type of its own may specialise it.
template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

// Copies nCount elements by assignment; CArray's Copy and Append go through it, so a type of its
// own may specialise it.
template <class TYPE>
inline void AFXAPI CopyElements(TYPE* pDest, const TYPE* pSrc, INT_PTR nCount) {
  while (nCount-- > 0) *pDest++ = *pSrc++;
}

namespace afx_detail {

// Raw memory for collections; an exhausted heap raises the framework's CMemoryException.
inline void* Allocate(size_t nBytes) {
  void* p = ::operator new(nBytes, std::nothrow);
  if (!p && nBytes) AfxThrowMemoryException();
  return p;
}

inline void Release(void* p) { ::operator delete(p); }

// Constructs a default element on its storage the way the framework does: zero bytes first,
// then the type's own constructor.
template <class TYPE>
inline void ConstructZeroed(TYPE* p) {
  struct Zeroed {
    TYPE v;
  };
  ::new (static_cast<void*>(p)) Zeroed();
}

// Nodes of lists and maps, allocated nBlockSize at a time and recycled through a free list.
template <class NODE>
class NodePool {
 public:
  explicit NodePool(INT_PTR nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
  ~NodePool() { FreeAll(); }
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  NODE* Alloc() {
    if (!m_pFree) {
      size_t n = static_cast<size_t>(m_nBlockSize);
      Block* b = static_cast<Block*>(Allocate(sizeof(Block) + n * sizeof(Slot)));
      b->pNext = m_pBlocks;
      m_pBlocks = b;
      Slot* slots = reinterpret_cast<Slot*>(b + 1);
      for (size_t i = n; i-- > 0;) {  // the first slot of the block is handed out first
        slots[i].pNextFree = m_pFree;
        m_pFree = &slots[i];
      }
    }
    Slot* s = m_pFree;
    m_pFree = s->pNextFree;
    return reinterpret_cast<NODE*>(s);
  }
  void Free(NODE* p) {
    Slot* s = reinterpret_cast<Slot*>(p);
    s->pNextFree = m_pFree;
    m_pFree = s;
  }
  // Frees every block; the nodes must have been destroyed already.
  void FreeAll() {
    while (m_pBlocks) {
      Block* next = m_pBlocks->pNext;
      Release(m_pBlocks);
      m_pBlocks = next;
    }
    m_pFree = nullptr;
  }
  INT_PTR BlockSize() const { return m_nBlockSize; }
  void Swap(NodePool& o) noexcept {
    std::swap(m_nBlockSize, o.m_nBlockSize);
    std::swap(m_pBlocks, o.m_pBlocks);
    std::swap(m_pFree, o.m_pFree);
  }

 private:
  union Slot {
    Slot* pNextFree;
    alignas(NODE) unsigned char storage[sizeof(NODE)];
  };
  struct alignas(Slot) Block {
    Block* pNext;
  };
  INT_PTR m_nBlockSize;
  Block* m_pBlocks = nullptr;
  Slot* m_pFree = nullptr;
};

}  // namespace afx_detail

// ---- CArray ------------------------------------------------------------------------------------
// Indexes outside the array raise CInvalidArgException; new elements start zeroed (then
// constructed), as the framework's do.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray& src) : CObject() {
    m_nGrowBy = src.m_nGrowBy;
    Copy(src);
  }
  CArray(CArray&& src) noexcept : CObject() { Swap(src); }
  CArray& operator=(const CArray& src) {
    if (this != &src) Copy(src);
    return *this;
  }
  CArray& operator=(CArray&& src) noexcept {
    if (this != &src) {
      RemoveAll();
      Swap(src);
    }
    return *this;
  }
  ~CArray() override { RemoveAll(); }

  // Size
  INT_PTR GetSize() const { return m_nSize; }
  INT_PTR GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  INT_PTR GetUpperBound() const { return m_nSize - 1; }
  // New elements are default elements; nGrowBy (when not -1) sets how many slots a growth adds.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    if (nNewSize < 0) AfxThrowInvalidArgException();
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
      RemoveAll();
      return;
    }
    if (nNewSize > m_nMaxSize) Grow(nNewSize);
    for (INT_PTR i = m_nSize; i < nNewSize; ++i) afx_detail::ConstructZeroed(m_pData + i);
    for (INT_PTR i = nNewSize; i < m_nSize; ++i) m_pData[i].~TYPE();
    m_nSize = nNewSize;
  }
  void FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    if (m_nSize == 0) {
      RemoveAll();
      return;
    }
    Reallocate(m_nSize);
  }
  void RemoveAll() {
    for (INT_PTR i = 0; i < m_nSize; ++i) m_pData[i].~TYPE();
    afx_detail::Release(m_pData);
    m_pData = nullptr;
    m_nSize = m_nMaxSize = 0;
  }

  // Element access
  const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE* GetData() const { return m_pData; }
  TYPE* GetData() { return m_pData; }
  const TYPE& operator[](INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& operator[](INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }

  // Growing
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    if (nIndex < 0) AfxThrowInvalidArgException();
    if (nIndex >= m_nSize) {
      TYPE copy(newElement);  // newElement may live in this array
      SetSize(nIndex + 1);
      m_pData[nIndex] = std::move(copy);
    } else {
      m_pData[nIndex] = newElement;
    }
  }
  INT_PTR Add(ARG_TYPE newElement) {
    INT_PTR nIndex = m_nSize;
    if (m_nSize < m_nMaxSize) {
      ::new (static_cast<void*>(m_pData + m_nSize)) TYPE(newElement);
    } else {
      TYPE copy(newElement);
      Grow(m_nSize + 1);
      ::new (static_cast<void*>(m_pData + m_nSize)) TYPE(std::move(copy));
    }
    ++m_nSize;
    return nIndex;
  }
  // Appends a copy of src (also of this array itself); returns the index of its first element.
  INT_PTR Append(const CArray& src) {
    const INT_PTR nOldSize = m_nSize, n = src.m_nSize;
    SetSize(nOldSize + n);  // src.m_pData is read afterwards: src may be this array
    CopyElements<TYPE>(m_pData + nOldSize, src.m_pData, n);
    return nOldSize;
  }
  void Copy(const CArray& src) {
    if (this == &src) return;
    SetSize(src.m_nSize);
    CopyElements<TYPE>(m_pData, src.m_pData, src.m_nSize);
  }

  // Inserting and removing; InsertAt beyond the end first grows the array to nIndex.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
    if (nCount == 0) return;
    TYPE copy(newElement);
    if (nIndex >= m_nSize) {
      SetSize(nIndex + nCount);
    } else {
      INT_PTR nOldSize = m_nSize;
      SetSize(m_nSize + nCount);
      for (INT_PTR i = nOldSize - 1; i >= nIndex; --i) m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (INT_PTR i = 0; i < nCount; ++i) m_pData[nIndex + i] = copy;
  }
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
    if (!pNewArray || nStartIndex < 0) AfxThrowInvalidArgException();
    const INT_PTR n = pNewArray->GetSize();
    if (n == 0) return;
    CArray copy(*pNewArray);
    InsertAt(nStartIndex, copy.m_pData[0], n);
    for (INT_PTR i = 1; i < n; ++i) m_pData[nStartIndex + i] = copy.m_pData[i];
  }
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount < 0 || nIndex + nCount > m_nSize) AfxThrowInvalidArgException();
    if (nCount == 0) return;
    for (INT_PTR i = nIndex; i + nCount < m_nSize; ++i) m_pData[i] = std::move(m_pData[i + nCount]);
    for (INT_PTR i = m_nSize - nCount; i < m_nSize; ++i) m_pData[i].~TYPE();
    m_nSize -= nCount;
  }

 private:
  INT_PTR Checked(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
    return nIndex;
  }
  // Makes room for at least nMinSize elements: by the set growth, else by half the size (4 at least).
  void Grow(INT_PTR nMinSize) {
    INT_PTR nGrowBy = m_nGrowBy > 0 ? m_nGrowBy : 0;
    INT_PTR nHalf = m_nSize / 2 < 4 ? 4 : m_nSize / 2;
    if (nGrowBy < nHalf) nGrowBy = nHalf;
    INT_PTR nNewMax = m_nMaxSize + nGrowBy;
    if (nNewMax < nMinSize) nNewMax = nMinSize;
    Reallocate(nNewMax);
  }
  void Reallocate(INT_PTR nNewMax) {
    TYPE* pNew = static_cast<TYPE*>(afx_detail::Allocate(static_cast<size_t>(nNewMax) * sizeof(TYPE)));
    for (INT_PTR i = 0; i < m_nSize; ++i) {
      ::new (static_cast<void*>(pNew + i)) TYPE(std::move(m_pData[i]));
      m_pData[i].~TYPE();
    }
    afx_detail::Release(m_pData);
    m_pData = pNew;
    m_nMaxSize = nNewMax;
  }
  void Swap(CArray& o) noexcept {
    std::swap(m_pData, o.m_pData);
    std::swap(m_nSize, o.m_nSize);
    std::swap(m_nMaxSize, o.m_nMaxSize);
    std::swap(m_nGrowBy, o.m_nGrowBy);
  }

  TYPE* m_pData = nullptr;
  INT_PTR m_nSize = 0;
  INT_PTR m_nMaxSize = 0;
  INT_PTR m_nGrowBy = 0;
};

// ---- CList -------------------------------------------------------------------------------------
// A position is the address of a node; a null position is the end. Operations on an empty list
// or a null position raise CInvalidArgException.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  explicit CList(INT_PTR nBlockSize = 10) : m_pool(nBlockSize) {}
  CList(const CList& src) : CObject(), m_pool(src.m_pool.BlockSize()) { AddTail(const_cast<CList*>(&src)); }
  CList(CList&& src) noexcept : CObject(), m_pool(src.m_pool.BlockSize()) { Swap(src); }
  CList& operator=(const CList& src) {
    if (this != &src) {
      RemoveAll();
      AddTail(const_cast<CList*>(&src));
    }
    return *this;
  }
  CList& operator=(CList&& src) noexcept {
    if (this != &src) {
      RemoveAll();
      Swap(src);
    }
    return *this;
  }
  ~CList() override { RemoveAll(); }

  // Count
  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // Head and tail
  TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
  const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
  TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
  const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }
  TYPE RemoveHead() {
    CNode* p = NonEmpty(m_pNodeHead);
    TYPE r(std::move(p->data));
    Unlink(p);
    return r;
  }
  TYPE RemoveTail() {
    CNode* p = NonEmpty(m_pNodeTail);
    TYPE r(std::move(p->data));
    Unlink(p);
    return r;
  }
  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(Pos(m_pNodeHead), newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(Pos(m_pNodeTail), newElement); }
  // Copies of another list's elements (this list itself works too), in their order.
  void AddHead(CList* pNewList) {
    if (!pNewList) AfxThrowInvalidArgException();
    CList copy(m_pool.BlockSize());
    for (CNode* p = pNewList->m_pNodeHead; p; p = p->pNext) copy.AddTail(p->data);
    for (CNode* p = copy.m_pNodeTail; p; p = p->pPrev) AddHead(p->data);
  }
  void AddTail(CList* pNewList) {
    if (!pNewList) AfxThrowInvalidArgException();
    INT_PTR n = pNewList->m_nCount;
    CNode* p = pNewList->m_pNodeHead;
    for (INT_PTR i = 0; i < n; ++i, p = p->pNext) AddTail(p->data);
  }
  void RemoveAll() {
    for (CNode* p = m_pNodeHead; p;) {
      CNode* next = p->pNext;
      p->~CNode();
      p = next;
    }
    m_pool.FreeAll();
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
  }

  // Walking: GetNext/GetPrev return the element at rPosition and move it on.
  POSITION GetHeadPosition() const { return Pos(m_pNodeHead); }
  POSITION GetTailPosition() const { return Pos(m_pNodeTail); }
  TYPE& GetNext(POSITION& rPosition) {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pNext);
    return p->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pNext);
    return p->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pPrev);
    return p->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pPrev);
    return p->data;
  }

  // Access and change at a position
  TYPE& GetAt(POSITION position) { return Node(position)->data; }
  const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
  void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
  void RemoveAt(POSITION position) { Unlink(Node(position)); }
  // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    CNode* next = position ? Node(position) : m_pNodeHead;
    CNode* p = NewNode(newElement);
    p->pNext = next;
    p->pPrev = next ? next->pPrev : nullptr;
    if (p->pPrev) p->pPrev->pNext = p;
    else m_pNodeHead = p;
    if (next) next->pPrev = p;
    else m_pNodeTail = p;
    return Pos(p);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    CNode* prev = position ? Node(position) : m_pNodeTail;
    CNode* p = NewNode(newElement);
    p->pPrev = prev;
    p->pNext = prev ? prev->pNext : nullptr;
    if (p->pNext) p->pNext->pPrev = p;
    else m_pNodeTail = p;
    if (prev) prev->pNext = p;
    else m_pNodeHead = p;
    return Pos(p);
  }

  // Searching: the first equal element after startAfter (from the head when null), null when none.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
    CNode* p = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
    for (; p; p = p->pNext)
      if (CompareElements(&p->data, &searchValue)) return Pos(p);
    return nullptr;
  }
  // The position of the element with this 0-based index, null outside the list.
  POSITION FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    CNode* p = m_pNodeHead;
    while (nIndex-- > 0) p = p->pNext;
    return Pos(p);
  }

 private:
  static POSITION Pos(CNode* p) { return reinterpret_cast<POSITION>(p); }
  static CNode* Node(POSITION pos) {
    if (!pos || pos == BEFORE_START_POSITION) AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(pos);
  }
  static CNode* NonEmpty(CNode* p) {
    if (!p) AfxThrowInvalidArgException();
    return p;
  }
  CNode* NewNode(ARG_TYPE value) {
    TYPE copy(value);  // value may live in this list
    CNode* p = m_pool.Alloc();
    afx_detail::ConstructZeroed(p);
    p->data = std::move(copy);
    ++m_nCount;
    return p;
  }
  void Unlink(CNode* p) {
    if (p->pPrev) p->pPrev->pNext = p->pNext;
    else m_pNodeHead = p->pNext;
    if (p->pNext) p->pNext->pPrev = p->pPrev;
    else m_pNodeTail = p->pPrev;
    p->~CNode();
    m_pool.Free(p);
    if (--m_nCount == 0) m_pool.FreeAll();
  }
  void Swap(CList& o) noexcept {
    m_pool.Swap(o.m_pool);
    std::swap(m_pNodeHead, o.m_pNodeHead);
    std::swap(m_pNodeTail, o.m_pNodeTail);
    std::swap(m_nCount, o.m_nCount);
  }

  afx_detail::NodePool<CNode> m_pool;
  CNode* m_pNodeHead = nullptr;
  CNode* m_pNodeTail = nullptr;
  INT_PTR m_nCount = 0;
};

// ---- CMap --------------------------------------------------------------------------------------
// A chained hash map: bucket = HashKey<ARG_KEY>(key) % hash table size (17 unless InitHashTable
// sets another). A new association goes to the head of its bucket's chain; every association
// keeps its full hash, compared before the keys. A walk (GetStartPosition, GetNextAssoc) visits
// buckets 0, 1, … and each chain from its head.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
  struct CAssoc {
    CAssoc* pNext;
    UINT nHashValue;
    KEY key;
    VALUE value;
  };

 public:
  explicit CMap(INT_PTR nBlockSize = 10) : m_pool(nBlockSize) {}
  CMap(const CMap& src) : CObject(), m_pool(src.m_pool.BlockSize()) { CopyFrom(src); }
  CMap(CMap&& src) noexcept : CObject(), m_pool(src.m_pool.BlockSize()) { Swap(src); }
  CMap& operator=(const CMap& src) {
    if (this != &src) {
      RemoveAll();
      CopyFrom(src);
    }
    return *this;
  }
  CMap& operator=(CMap&& src) noexcept {
    if (this != &src) {
      RemoveAll();
      Swap(src);
    }
    return *this;
  }
  ~CMap() override { RemoveAll(); }

  // Count
  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // Lookup: FALSE when the key is absent (rValue unchanged).
  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    CAssoc* p = Find(key, HashKey<ARG_KEY>(key));
    if (!p) return FALSE;
    rValue = p->value;
    return TRUE;
  }
  // The value of key; an absent key gets a new association with a zero value.
  VALUE& operator[](ARG_KEY key) {
    const UINT nHash = HashKey<ARG_KEY>(key);
    CAssoc* p = Find(key, nHash);
    if (p) return p->value;
    if (!m_pHashTable) InitHashTable(m_nHashTableSize);
    p = m_pool.Alloc();
    afx_detail::ConstructZeroed(p);
    p->key = key;
    p->nHashValue = nHash;
    const UINT nBucket = nHash % m_nHashTableSize;
    p->pNext = m_pHashTable[nBucket];
    m_pHashTable[nBucket] = p;
    ++m_nCount;
    return p->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  // Removes one key; FALSE when it was absent.
  BOOL RemoveKey(ARG_KEY key) {
    if (!m_pHashTable) return FALSE;
    const UINT nHash = HashKey<ARG_KEY>(key);
    CAssoc** pp = &m_pHashTable[nHash % m_nHashTableSize];
    for (CAssoc* p = *pp; p; pp = &p->pNext, p = p->pNext) {
      if (p->nHashValue == nHash && CompareElements(&p->key, &key)) {
        *pp = p->pNext;
        p->~CAssoc();
        m_pool.Free(p);
        if (--m_nCount == 0) RemoveAll();
        return TRUE;
      }
    }
    return FALSE;
  }
  // Frees every association and the bucket table; the table size stays for the next insertion.
  void RemoveAll() {
    if (m_pHashTable) {
      for (UINT b = 0; b < m_nHashTableSize; ++b)
        for (CAssoc* p = m_pHashTable[b]; p;) {
          CAssoc* next = p->pNext;
          p->~CAssoc();
          p = next;
        }
      delete[] m_pHashTable;
      m_pHashTable = nullptr;
    }
    m_pool.FreeAll();
    m_nCount = 0;
  }

  // Walking
  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    CAssoc* p = reinterpret_cast<CAssoc*>(rNextPosition);
    if (!p || !m_pHashTable) AfxThrowInvalidArgException();
    if (rNextPosition == BEFORE_START_POSITION) {
      p = nullptr;
      for (UINT b = 0; b < m_nHashTableSize && !p; ++b) p = m_pHashTable[b];
      if (!p) AfxThrowInvalidArgException();
    }
    CAssoc* next = p->pNext;
    for (UINT b = p->nHashValue % m_nHashTableSize + 1; !next && b < m_nHashTableSize; ++b) next = m_pHashTable[b];
    rNextPosition = reinterpret_cast<POSITION>(next);
    rKey = p->key;
    rValue = p->value;
  }

  // Hash table
  UINT GetHashTableSize() const { return m_nHashTableSize; }
  // Sets the bucket count (a prime is best). Associations already stored are redistributed
  // over the new buckets, in walk order.
  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) {
    if (hashSize == 0) AfxThrowInvalidArgException();
    CAssoc** pOld = m_pHashTable;
    const UINT nOldSize = m_nHashTableSize;
    m_pHashTable = nullptr;
    m_nHashTableSize = hashSize;
    if (bAllocNow || pOld) m_pHashTable = NewTable(hashSize);
    if (pOld) {
      // Re-link from the back of the old walk so that each new chain keeps the old relative order.
      std::vector<CAssoc*> order;
      order.reserve(static_cast<size_t>(m_nCount));
      for (UINT b = 0; b < nOldSize; ++b)
        for (CAssoc* p = pOld[b]; p; p = p->pNext) order.push_back(p);
      for (size_t i = order.size(); i-- > 0;) {
        CAssoc* p = order[i];
        const UINT nBucket = p->nHashValue % m_nHashTableSize;
        p->pNext = m_pHashTable[nBucket];
        m_pHashTable[nBucket] = p;
      }
      delete[] pOld;
    }
  }

 private:
  static CAssoc** NewTable(UINT n) {
    CAssoc** t = new (std::nothrow) CAssoc*[n]();
    if (!t) AfxThrowMemoryException();
    return t;
  }
  CAssoc* Find(ARG_KEY key, UINT nHash) const {
    if (!m_pHashTable) return nullptr;
    for (CAssoc* p = m_pHashTable[nHash % m_nHashTableSize]; p; p = p->pNext)
      if (p->nHashValue == nHash && CompareElements(&p->key, &key)) return p;
    return nullptr;
  }
  // Copies another map with its bucket count, keeping every chain's order.
  void CopyFrom(const CMap& src) {
    m_nHashTableSize = src.m_nHashTableSize;
    if (!src.m_pHashTable) return;
    m_pHashTable = NewTable(m_nHashTableSize);
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
      CAssoc** tail = &m_pHashTable[b];
      for (CAssoc* s = src.m_pHashTable[b]; s; s = s->pNext) {
        CAssoc* p = m_pool.Alloc();
        afx_detail::ConstructZeroed(p);
        p->key = s->key;
        p->value = s->value;
        p->nHashValue = s->nHashValue;
        p->pNext = nullptr;
        *tail = p;
        tail = &p->pNext;
        ++m_nCount;
      }
    }
  }
  void Swap(CMap& o) noexcept {
    m_pool.Swap(o.m_pool);
    std::swap(m_pHashTable, o.m_pHashTable);
    std::swap(m_nHashTableSize, o.m_nHashTableSize);
    std::swap(m_nCount, o.m_nCount);
  }

  afx_detail::NodePool<CAssoc> m_pool;
  CAssoc** m_pHashTable = nullptr;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
};
