#include "korvel_strings.h"

#include <algorithm>
#include <iterator>

namespace
{
// Lines as stored: the body (cells separated by "|", "@" placeholders, RTF control words), blanks,
// then the trailer "#Z<row>  #V<kind><style><widths>". The row number of every line is its
// place in the block the report loads it with. Keep the table sorted by id.
constexpr SKorvelString kStrings[] = {
    // Abmessungen (block 21, 30 lines)
    {21, "Abmessungen                                                                      #Z1  #V 1 002"},
    {22, "@AAAAAAAAAAAAAAAAAAAAAAAA |   \\f2 a \\f1=| @FFF.F Grad|                         #Z2  #V11 001-50-15 25 70"},
    {23, "    |        | |    |        ||    |        | |Auflager|vertikal |horizontal     #Z3  #V11 000-12 15  5-12 15  5-12 15  3 16 25 25"},
    {24, "lku=|@FF.FF m| |hku=|@FF.FF m||sku=|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z4  #V13"},
    {25, "l@ =|@FF.FF m| |h@ =|@FF.FF m||s@ =|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z5  #V13"},
    {26, "lko=|@FF.FF m| |hko=|@FF.FF m||sko=|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z6  #V13"},
    {31, "\\b Bauteil @AAAAAAAAAAAAAAAAAAAA hat keine aussteifende Wirkung                 #Z11 #V 1 000"},
    {32, "\\b Am First werden keine Kräfte übertragen                                      #Z12 #V 1 000"},
    {33, "Zugband zwischen den Fußpunkten: E-Modul=@FFFFFF.FF MN/m²,   Fläche=@FFF.FF cm²  #Z13 #V 1 000"},
    {34, "\\b Das Kehlbalkendach ist verschieblich                                         #Z14 #V 1 000"},
    {35, "\\b Das Kehlbalkendach ist unverschieblich                                       #Z15 #V 1 000"},
    {42, "@AAAAAAAAAAAAAAAAAAAAAAAA |   ho=| @FF.FF m|                                     #Z22 #V11 001-50-15 25 70"},
    // Zusatzlasten and Mannlasten (block 101, 20 lines)
    {101, "Zusatzlasten                                                        #Z1  #V 1 003"},
    {103, "Bauteil| Lastart| Richtung| Einwirk.  |    xa|    xl| qa   | qe     #Z3  #V11 001-30-20-20-20 15 15 20 20"},
    {104, "@AAAAAA| @AAAAAA| @AAAAAAA| @AAAAAAAAA|@AAAAA|@AAAAA|@AAAAA|@AAAAA  #Z4  #V13"},
    {111, "Mannlasten                                                          #Z11 #V 1 003"},
    {112, "Kragarm-Mannlast wird mit 1.0 kN angesetzt                          #Z12 #V 1 000"},
    {113, "Feld-Mannlast wird mit 1.0 kN angesetzt                             #Z13 #V 1 000"},
    {114, "Kehlbalken-Mannlast wird mit 1.0 kN angesetzt                       #Z14 #V 1 000"},
    // Lasteinflussbreiten (block 121, 10 lines)
    {121, "Lasteinflussbreiten                                                                 #Z1  #V 1 003"},
    {122, "Standard-Lasteinflussbreite ist der Sparrenabstand e = @F.FF m                      #Z2  #V 1 000"},
    {123, "Bauteil| xa     | xl      | |Einflussbreite                                         #Z3  #V11 001-40 25 25  5 65"},
    {124, "@AAAAAA| @AAAA  | @AAAAAAA| |@AAAAAAAAAAAA                                          #Z4  #V13"},
    // Material (block 160, 3 lines)
    {160, "Material                                                                                       #Z1  #V 1 002"},
    // material line of DIN 1052 (block 161, 10 lines)
    {161, "\\b @AAAAAAAAAAAAAAAAAAAAAAAA |     f\\sub mk    |=|@FF.FF|  |MN/m² | | E |=|@FFFFFF.FF | |MN/m²   #Z1  #V11 000-35-15  5 15  5-15  5-15  5 25  5-15"},
    // material line of EC 5 (block 171, 10 lines)
    {171, "\\b @AAAAAAAAAAAAAAAAAAAAAAAA | \\  f\\sub yk    |=|@FF.FF|  |MN/m² | | E |=|@FFFFFF.FF | |MN/m²   #Z1  #V11 000-35-15  5 15  5-15  5-15  5 25  5-15"},
    // material line of DIN 1052:1988 and the OSB note (block 181, 10 lines)
    {181, "\\b @AAAAAAAAAAAAAAAAAAAAAAAA | \\f2s\\sub\\f1 mk|=|@FF.FF|  |MN/m² | | E |=|@FFFFFF.FF | |MN/m²   #Z1  #V11 000-35-15  5 15  5-15  5-15  5 25  5-15"},
    {182, "Aufgrund des richtungsabhängigen Tragverhaltens ist die Einbaurichtung auf Übereinstimmung mit der rechnerischen Annahme zu überprüfen     #Z 2 #V1  000"},
    // Querschnitte (block 201, 21 lines)
    {201, "Querschnitte                                                                         #Z1  #V1  002"},
    {202, "\\b Der Sparrenabstand beträgt @F.FF m                                               #Z2  #V1 "},
    {203, " Bauteil        |Querschnitt [cm]           |A [cm²]     |Wy [cm3]   |Iy [cm4]       #Z3  #V11 001-40-60 20 20 20"},
    {204, " @AAAAAA        |@AAAAAAAAAAAAAAAAAAA       |@IIIIIIIIII |@IIIIIIIIII|@IIIIIIIIIII   #Z4  #V13"},
    // Querschnittsverstärkungen (block 231, 3 lines)
    {231, "Querschnittsverstärkungen                       #Z1  #V1  002"},
    {232, "\\qc Nr |Bauteil | xa [m]|xl [m]| |             #Z2  #V11 001 10-40 15 15  5-75"},
    {233, "\\qc @I |@AAAAAA | @FF.FF|@FF.FF| |\\ql @A      #Z3  #V13                   "},
    // Protokoll der generierten Lasten, line loads (block 301, 10 lines)
    {301, "Protokoll der generierten Lasten                             #Z1  #V 1 002"},
    {302, "Streckenlasten                                               #Z2  #V 2 003"},
    {303, "Einwirkung|Bauteil     |Richtung|xa   |xl   |qa    |qe       #Z3  #V11 001-50-30-30 10 10 15 15"},
    {304, "          |            |        |[m]  |[m]  |[kN/m]|[kN/m]   #Z4  #V11 001"},
    {305, "@AAAAAAAA |@AAAAAAAAAAA|@AAAAAAA|@F.FF|@F.FF|@F.FF |@F.FF    #Z5  #V13 000"},
    // Protokoll der generierten Lasten, point loads (block 311, 10 lines)
    {312, "Einzellasten                                                 #Z2  #V 2 003"},
    {313, "Einwirkung|Bauteil     |Richtung|xa   |Px    |Pz             #Z3  #V11 001-50-30-30 10 10 15 15"},
    {314, "          |            |        |[m]  |[kN]  |[kN]           #Z4  #V11 001"},
    {315, "@AAAAAAAA |@AAAAAAAAAAA|@AAAAAAA|@F.FF|@F.FF |@F.FF          #Z5  #V13 000"},
    // Kombinationsregeln (block 351, 27 lines)
    {351, "Kombinationsregeln                                                                                                           #Z1  #V 1 002"},
    {353, "LK    |Einwirkung                    |KLED      |\\f2 g\\f1\\sub o   |\\f2 g\\f1\\sub u |\\f2 y | | relevant für                     #Z3  #V11 001-12-50 29 11 11 11  2-34"},
    {355, "@AAAA |@AAAAAAAAAAAAAAAAAAAAAAAAAAAAA|\\ql @AAAA|              @F.FF |@F.FF             |@F.FF  | | @AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA  #Z5  #V13 000"},
    // combination kinds of the combination rules (plain labels with their reference numbers)
    {361, "\x01" "Tragfähigkeit                                                              11"},
    {362, "\x01" "Außergew. Situation                                                        12"},
    {363, "\x01" "Gebrauchstauglichkeit                                                      13"},
    // Statisch konstruktiver Brandschutz (block 1701, 38 lines)
    {1702, "Branddauer: %5.1lf min                                                                      #Z2  #V 1 000"},
    // Belastung, dead and imposed loads (block 2051, 20 lines)
    {2051, "Belastung                                                                   #Z1  #V 1 002"},
    {2052, "Lastart                 |               |links |     ||rechts|              #Z2  #V11 001-60-30 15 15 10 15 15"},
    {2053, "Eigengewicht Sparren    |bezogen auf DF |@F.FF |kN/m²||@F.FF | kN/m²        #Z3  #V13"},
    {2054, "Ausbaulast   Kragarm    |bezogen auf DF |@F.FF |kN/m²||@F.FF | kN/m²        #Z4  #V13"},
    {2055, "Ausbaulast   Feld@I     |bezogen auf DF |@F.FF |kN/m²||@F.FF | kN/m²        #Z5  #V13"},
    {2056, "Eigengewicht @AAAAAA    |bezogen auf DF |@F.FF |kN/m²||      |              #Z6  #V13"},
    {2057, "Nutzlast     @AAAAAA    |bezogen auf GF |@F.FF |kN/m²||      |              #Z7  #V13"},
    {2062, "Lastart                 |               |links |     ||      |              #Z12 #V11 001-60-30 15 15 10 15 15"},
    {2063, "Eigengewicht Sparren    |bezogen auf DF |@F.FF |kN/m²||      |              #Z13 #V13"},
    {2064, "Ausbaulast-Kragarm unten|bezogen auf DF |@F.FF |kN/m²||      |              #Z14 #V13"},
    {2065, "Ausbaulast-Kragarm oben |bezogen auf DF |@F.FF |kN/m²||      |              #Z15 #V13"},
    {2066, "Ausbaulast-Feld@I       |bezogen auf DF |@F.FF |kN/m²||      |              #Z16 #V13"},
    // Schneelasten (block 2071, 30 lines)
    {2071, "Schneelasten                                                                       #Z1  #V 1 003"},
    {2072, "Schneezone: @AAAAAAAAAAAAA                                                         #Z2  #V 1 000"},
    {2073, "Geländehöhe: @FFF.FF m                                                             #Z3  #V 1 000"},
    {2074, "charakteristischer Wert der Schneelast sk =@FF.FF kN/m²                            #Z4  #V 1 000"},
    {2075, "Formbeiwerte @AAAAAAA| \\f2 m\\f1\\sub 1 | =@F.FF| |\\f2 m\\f1\\sub 2 | =@F.FF     #Z5  #V11 000-60-10 15 15-10 15"},
    {2076, "Schneegitter am @AAAAA ist vorhanden und @FF.FF m vom First entfernt               #Z6  #V 1 000"},
    {2077, "Schneesack am @AAAA mit der Höhe des Aufbaus von @F.FF m ist vorhanden             #Z7  #V 1 000"},
    {2078, "Schnee alternativ auch als außergewöhnliche Einwirkung mit @F.FF-fachen Schneelasten #Z8  #V 1 000"},
    {2079, "Faktor zur Abminderung während der Bauausführung = @F.FF                           #Z9  #V 1 000"},
    {2080, "Faktor zur Abminderung der Linienlast entlang der Traufe = @F.FF                   #Z10 #V 1 000"},
    {2091, "Lastnorm DIN 1055                                                                  #Z21 #V 1 003"},
    {2092, "Lastnorm DIN EN 1991                                                               #Z22 #V 1 003"},
    {2093, "Umgebungskoeffizient  Ce = @F.FF                                                   #Z23 #V 1 000"},
    {2094, "Temperaturkoeffizient Ct = @F.FF                                                   #Z24 #V 1 000"},
    {2095, "Schneesackberechnung mit: \\f2 g\\f1 =@F.FF kN/m3,  \\f2 m\\f1\\sub 2 \\nosupersub =@F.FF,  ls=@F.FF m  #Z25 #V 1 000"},
    // Windlasten (block 2181, 20 lines)
    {2181, "Windlasten                                                                                 #Z1  #V 1 003"},
    {2182, "Windzone: @AAAAAAAAAAAAAAAAAA,  @AAAAAAAAAAAAAAAAA                                         #Z2  #V 1 000"},
    {2183, "Gebäudehöhe: @FFF.FF m,  Gebäudelänge: @FF.FF m                                            #Z3  #V 1 000"},
    {2184, "Böengeschwindigkeitsdruck q =@FF.FF kN/m²                                                  #Z4  #V 1 000"},
    {2185, "Endpunkt des Unterwindbereiches am @AAAAAAAAAAAAAAAAA liegt @FF.FF m vom Fußpunkt entfernt #Z5  #V 1 000"},
    {2186, "Wind von links wird nicht berücksichtig                                                    #Z6  #V 1 000"},
    {2187, "Wind von rechts wird nicht berücksichtig                                                   #Z7  #V 1 000"},
    {2188, "Wind auf den Giebel wird nicht berücksichtig                                               #Z8  #V 1 000"},
    {2189, "Wind auf Randbereich des Daches wird nicht berücksichtigt                                  #Z9  #V 1 000"},
    {2190, "Wind auf Mittelbereich des Daches wird nicht berücksichtigt                                #Z10 #V 1 000"},
    {2191, "Abminderungsfaktor bei vorübergehenden Zuständen = @F.FF                                   #Z11 #V 1 000"},
    {2192, "Topographiebeiwert Co = @F.FF                                                              #Z12 #V 1 000"},
    {2193, "Traufenlänge der Randzone F = @F.FF m                                                      #Z13 #V 1 000"},
    {2194, "Gebäudebreite  = @FF.FF m                                                                  #Z14 #V 1 000"},
    {2195, "Abstand Traufe - Sparrenbeginn = @FF.FF m                                                  #Z15 #V 1 000"},
};

static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const SKorvelString& a, const SKorvelString& b) {
                               return a.nID < b.nID;
                             }),
              "the string table must be sorted by id");
}  // namespace

bool LoadKorvelString(UINT nID, CString& strText)
{
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), nID,
                                   [](const SKorvelString& e, UINT id) { return e.nID < id; });
  if (it != std::end(kStrings) && it->nID == nID) {
    strText = it->pszText;
    return true;
  }
  strText.Empty();
  return false;
}

const SKorvelString* GetKorvelStrings(int& count)
{
  count = static_cast<int>(std::size(kStrings));
  return kStrings;
}
