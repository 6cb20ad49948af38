// roof_model: reads a roof position document, builds the roof's member-chain model in memory
// and prints its nodes, members, chains, completed supports and actions, with "--lasten" also
// the load list per action and the wind zones; saves nothing.
#include "C1Bemessung.h"
#include "C1Dach.h"
#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"

#include <trelm.h>

#include <cstdio>
#include <cstring>

// Returns 2 for wrong arguments, 1 when the document cannot be opened or the run throws, and 0
// otherwise. Lines printed before an exception stay on standard output, so only the exit code
// tells whether the listing is complete.
int main(int argc, char** argv)
{
  bool lasten = false;
  const char* path = nullptr;
  int nPaths = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--lasten") == 0) {
      lasten = true;
    } else {
      // Anything except --lasten counts as a path, so a mistyped option beside a real path gives
      // nPaths = 2 and the usage text.
      path = argv[i];
      ++nPaths;
    }
  }
  if (nPaths != 1) {
    std::fprintf(stderr, "usage: roof_model [--lasten] POS.vkx\n");
    return 2;
  }
  const int doc = TRELM_OpenDoc(path);
  if (!doc) {
    std::fprintf(stderr, "roof_model: cannot open %s\n", path);
    return 1;
  }
  int rc = 0;
  // The context, input, analysis and model are locals of this block, so they are destroyed before
  // TRELM_CloseDoc closes the document they were built on, also when an exception leaves the
  // block.
  try {
    C1Ostrel ostrel("", "", doc, 0, 0, 0);
    C1DachInput input(&ostrel);
    input.ReadAll();
    C1DrovikX drovik;
    C1Bemessung bemessung;
    C1Dach dach(&ostrel, &drovik, &bemessung);
    // The input is read and attached before the design objects are created and the model is built,
    // the same order as in the test fixture.
    dach.m_pInput = &input;
    dach.CreateBemessung();
    bool bBemessen = false;
    dach.BuildModel(bBemessen);

    std::printf("Knoten\n");
    // Nodes count from index 0, while members, chains, parts and actions below count from 1.
    for (int i = 0; i < DROVIKX_MAXKNOT; ++i) {
      const SKnot& k = drovik.Knot[i];
      if (!k.use)
        continue;
      std::printf("%4d X %10.5f Z %10.5f Lager %2d", i, k.x, k.z, k.iGele);
      // Only for support codes above 10 are spring values looked up; the first part with a support
      // on this node supplies them, and without one the line ends after the code.
      if (k.iGele > 10) {
        for (int b = 1; b <= dach.m_nBauteile; ++b) {
          if (!dach.IsBauteilVorhanden(b))
            continue;
          const auto* a = dach.FindAuflagerKnoten(b, i);
          if (a) {
            std::printf(" cv %g ch %g", a->feder_cv, a->feder_ch);
            break;
          }
        }
      }
      std::printf("\n");
    }
    std::printf("Staebe\n");
    for (int i = 1; i <= drovik.m_nMaxStab; ++i) {
      const SStab& s = drovik.Stab[i];
      if (s.use)
        std::printf("%4d %4d -> %4d Enden %d %d\n", i, s.ika, s.ike, s.iCodeA, s.iCodeE);
    }
    std::printf("Stabzuege\n");
    for (int z = 1; z < DROVIKX_MAXSTABZUG; ++z) {
      const SStabzug& c = drovik.Stabzug[z];
      if (!c.use)
        continue;
      // A chain holds its members as flags, and only the lowest and highest flagged index are
      // printed: flags at 4, 5 and 9 give "4 - 9", a chain without flags "0 - 0".
      int first = 0, last = 0;
      for (int m = 1; m < DROVIKX_MAXSTAB; ++m)
        if (c.bStab[m]) {
          if (!first)
            first = m;
          last = m;
        }
      std::printf("%2d %4d - %4d %s\n", z, first, last, static_cast<const char*>(c.Name));
    }
    std::printf("Auflager\n");
    for (int b = 1; b <= dach.m_nBauteile; ++b) {
      if (!dach.IsBauteilVorhanden(b))
        continue;
      // The supports come from the input object, as they stand after BuildModel has run.
      const auto& A = input.m_Bauteile[b].Auflager;
      for (int i = 0; i < A.GetSize(); ++i)
        std::printf("%d art %d x %10.5f s %10.5f Knoten %4d Anschluss %d Stab %4d %s\n", b,
                    A[i].art, A[i].x, A[i].d1, A[i].iKnoten, A[i].i1, A[i].i2,
                    static_cast<const char*>(A[i].desc));
    }
    std::printf("Einwirkungen\n");
    for (int e = 1; e <= drovik.m_Komb.mEinwAnz; ++e) {
      const SEinwirkung* p = drovik.m_Komb.GetEinwirkungPtr(e);
      if (p && p->use)
        std::printf("%2d %c Gruppe %2d KLED %d %s\n", e, p->cArt, p->Art, p->KLED,
                    static_cast<const char*>(p->desc));
    }
    if (lasten) {
      std::printf("Lasten\n");
      // One walk over the load list for each action groups the output by action and keeps the list
      // order within it. The heading waits for the first match, so an action without loads prints
      // nothing.
      for (int e = 1; e < C1KOMB_EINW; ++e) {
        bool head = false;
        for (int i = 0; i < dach.m_Lasten.GetSize(); ++i) {
          const C1Dach::LastDef& l = dach.m_Lasten[i];
          if (l.iEinw != e)
            continue;
          if (!head) {
            std::printf("Einwirkung %d %s\n", e, static_cast<const char*>(l.sEinw));
            head = true;
          }
          if (l.iArt == 1)
            std::printf("  %d %s x %10.5f l %10.5f q %10.5f %10.5f %s\n", l.iBauteil,
                        static_cast<const char*>(l.sCode), l.xa, l.l, l.qa, l.qe,
                        static_cast<const char*>(l.sText));
          else
            std::printf("  %d %s x %10.5f l %10.5f P %10.5f %10.5f %10.5f %s\n", l.iBauteil,
                        static_cast<const char*>(l.sCode), l.xa, l.l, l.P1, l.P2, l.P3,
                        static_cast<const char*>(l.sText));
        }
      }
      std::printf("Windzonen (e/4 = %.5f)\n", dach.m_dE4);
      for (int r = 1; r <= 3; ++r)
        for (int z = 1; z <= 2; ++z)
          for (int c = 1; c <= 2; ++c)
            for (int b = 1; b <= 4; ++b) {
              const auto& W = dach.GetWindZonen(r, z, c, b);
              for (int i = 0; i < W.GetSize(); ++i)
                std::printf("Richtung %d Bereich %d Fall %d Bauteil %d: %c xa %8.4f xe %8.4f "
                            "b %8.4f cp %7.3f w %8.4f A %5.1f\n",
                            r, z, c, b, W[i].cZone, W[i].xa, W[i].xe, W[i].b, W[i].cp, W[i].w,
                            W[i].A);
            }
    }
  } catch (const C1Exception& e) {
    // The handlers only set rc, so control still reaches the closing of the document.
    std::fprintf(stderr, "roof_model: %s\n", static_cast<const char*>(e.m_sText));
    rc = 1;
  } catch (...) {
    std::fprintf(stderr, "roof_model: unexpected error\n");
    rc = 1;
  }
  TRELM_CloseDoc(doc);
  return rc;
}
