// The message catalogue of the timber-connection objects: 233 texts addressed by their code.
// The order is a contract (codes are constants at the places of use), and the German texts are
// the translation keys, so their spelling stays as it is.
#include "CConnectionBase.h"

#include <sarnik.h>

namespace {

// Turns a fixed table of German texts into a per-object array of translated strings and hands them
// out by number. The table is constant and shared by all objects, while m_arrMessages belongs to
// one object and stays empty until GetMessageCount or GetMessageText is first called. Either of
// them then runs BuildMessageCatalogue, which walks the table once and adds one string per entry,
// so the position in the table becomes the index in the array. Later calls only read the array. No
// order of calls is needed from outside, because both access methods do the filling themselves.
struct MessageEntry
{
  // Points to a string literal, which lives as long as the program, so nothing here owns or frees
  // memory. For entries with translate set, the same text is handed to SARNIK_Translate as the
  // thing to look up. Correcting a typing error or a punctuation mark therefore also changes what
  // is looked up, and the translations have to follow. Entries with translate false bypass the
  // look-up and come out exactly as written, whatever language is active.
  const char* text;
  bool translate;
};

// The bound is left open so that the compiler counts the entries; with a fixed bound, a missing
// entry would leave a null text at the end. The number behind each line is only a comment, so
// position alone decides the code. Some texts occur twice, such as 17 and 26, 135 and 213, or 211
// and 215; merging them would shift every later code. Codes 97 to 99, 102, 103, 111, 140, 141, 227
// and 228 contain printf conversions, and a translation has to keep their number, type and order.
const MessageEntry kMessages[] = {
    {"", false},  // 0
    {"Die hintere Versatztiefe ist im Vergleich zur vorderen Versatztiefe zu klein!", true},  // 1
    {"Für Zugverbindungen ist Nadelholz S7 nicht möglich, da keine Zugkräfte aufgenommen werden können.", true},  // 2
    {"Es wurden keine Lasten eingegeben!", true},  // 3
    {"Die Mindestdicke der Stahllasche nach DIN 1052 T2 4.3.2 / 4.3.3 ist zu beachten.", true},  // 4
    {"Die Breite der Stahllasche ist größer als die der Hängesäule!", true},  // 5
    {"Der Zapfen des Nebenträgers liegt nicht auf dem Hauptträger auf!", true},  // 6
    {"Die Vorholzlänge sollte wegen der Gefahr von Trockenrissen nicht kleiner als 20 cm sein!", true},  // 7
    {"Für die Berechnung werden von der eingegebenen Vorholzlänge nur 8 * tv angesetzt.", true},  // 8
    {"Die Abminderungen der zulässigen Spannungen werden bei Laubholz C nicht berücksichtigt (siehe DIN1052 T1 5.1.7).", true},  // 9
    {"Ungültige Anzahl an Verbindungsmitteln!", true},  // 10
    {"Bei einer Strebenneigung von weniger als 20° wird die Versatzlänge sehr groß. Bitte überprüfen Sie den Platzbedarf für diesen Anschluss.", true},  // 11
    {"Die Strebenneigung wurde größer als 75° gewählt. Überprüfen Sie, ob andere Anschlussarten sinnvoller sind.", true},  // 12
    {"Die Strebenneigung muss mindestens 1° betragen!", true},  // 13
    {"Die Strebenneigung muss kleiner als 90° sein!", true},  // 14
    {"Die eingegebene Versatztiefe ist größer als die zulässige.", true},  // 15
    {"Es wurde kein Radius für den Dübelkreis eingegeben!", true},  // 16
    {"Bei Bolzen oder Passbolzen muss eine mindestens zweischnittige Verbindung vorhanden sein, wenn sie nicht gelenkig und zu maximal 50% ausgelastet ist!", true},  // 17
    {"Der eingegebene Verbindungsmitteltyp ist für diesen Anschluss nicht möglich!", true},  // 18
    {"Die Druckplatte ist zu klein, um die Aufhängung konstruieren zu können!", true},  // 19
    {"Die Breite des Querholzes darf nicht größer sein als die Tiefe der Hängesäule!", true},  // 20
    {"Die maximal zulässige Anzahl von Verbindungsmitteln in Faserrichtung ist überschritten.", true},  // 21
    {"Die Höhe des Bauteils ist zu gering, um die gewählte Anzahl von Verbindungsmitteln senkrecht zur Faser aufzunehmen!", true},  // 22
    {"Bei Schrauben mit einem Durchmesser kleiner als 10 mm müssen mindestens 4 Schrauben vorhanden sein (DIN 1052 T2 9.1)!", true},  // 23
    {"Es müssen mindestens 2 Verbindungsmittel vorhanden sein!", true},  // 24
    {"Es muss eine mindestens vierschnittige Verbindung vorhanden sein!", true},  // 25
    {"Bei Bolzen oder Passbolzen muss eine mindestens zweischnittige Verbindung vorhanden sein, wenn sie nicht gelenkig und zu maximal 50% ausgelastet ist!", true},  // 26
    {"Die Anzahl der Verbindungsmittel ist kleiner oder gleich 0.", true},  // 27
    {"Es fehlen Materialkennwerte in der Materialdatei!", true},  // 28
    {"Es wurden nicht alle Abmessungen eingegeben!", true},  // 29
    {"Die Versatztiefe muss mindestens 1,5 cm betragen.", true},  // 30
    {"Die Neigung der Strebe 2 ist zu groß. Dadurch wird die rechnerische Druckfläche größer als der Strebenquerschnitt. Eine Berechnung ist in diesem Fall nicht möglich.", true},  // 31
    {"Die Neigung der Strebe 1 ist zu groß. Dadurch wird die rechnerische Druckfläche größer als der Strebenquerschnitt. Eine Berechnung ist in diesem Fall nicht möglich.", true},  // 32
    {"Die Sparrenneigung muss zwischen 0° und 90° liegen.", true},  // 33
    {"Für die Strebe 1 wurde keine Druckkraft eingegeben.", true},  // 34
    {"Für die Strebe 2 wurde keine Druckkraft eingegeben.", true},  // 35
    {"Der Abstand der beiden Gruppen der Verbindungsmittel ist kleiner als der erforderliche Mindestabstand!", true},  // 36
    {"Die Holzbreite ist zu gering, um die Mindesteinschraubtiefe der Schraube aufzunehmen!", true},  // 37
    {"Die Abmessungen des Stahlbleches entsprechen nicht den zu bevorzugenden Nennmaßen!", true},  // 38
    {"Das Schlitzblech schaut unten und/oder oben aus dem Holz heraus!", true},  // 39
    {"Die gewählten Verbindungsmittel sind für das gewählte Material nicht zugelassen!", true},  // 40
    {"Zur Zulässigkeit der Verwendung von Bolzen siehe Norm.", true},  // 41
    {"Aufgrund der in frischem Laubholz enthaltenen Gerbsäure sollten bei dessen Verwendung alle Stahlteile in Edelstahl ausgeführt werden (Korrosion des Stahls).", true},  // 42
    {"Die Breite des aufgehängten Balkens darf nicht größer sein als die der Hängesäule!", true},  // 43
    {"Die Mindestabmessungen der Hölzer für die gewählten Verbindungsmittel sind nicht eingehalten!", true},  // 44
    {"Der Abstand der beiden Gruppen der Verbindungsmittel ist Null!", true},  // 45
    {"Die Breite des Zapfens ist größer als die Balkenbreite!", true},  // 46
    {"Die Höhe des Zapfens ist größer als die Höhe des Balkens!", true},  // 47
    {"Die zur Berechnung verwendeten Formeln gelten nur für Nadelholz S10 und S13!", true},  // 48
    {"Es können keine obenliegenden und untenliegenden Zapfen berechnet werden!", true},  // 49
    {"Die zulässige Trägerhöhe ist überschritten.", true},  // 50
    {"Am Hauptträger darf der Überstand au nicht kleiner sein als der Überstand ao!", true},  // 51
    {"Das Verhältnis Höhe zu Breite muss zwischen 1.5 und 2.5 liegen!", true},  // 52
    {"Der untere Überstand au muss mindestens ein Drittel der Bauteilhöhe betragen!", true},  // 53
    {"Die Höhe des Zapfenloches darf maximal ein Drittel der Bauteilhöhe betragen!", true},  // 54
    {"Die Dicke der Schweißnaht liegt außerhalb der zulässigen Werte!", true},  // 55
    {"Ein Zapfen kann nur berechnet werden, wenn die Höhe des Zapfens mindestens ein Sechstel der Bauteilhöhe beträgt!", true},  // 56
    {"Die Tiefe des Zapfens ist zu groß (siehe Konstruktionsregeln)!", true},  // 57
    {"Die Höhe h1 muss bei mittigen Zapfen genau zwei Drittel der Bauteilhöhe betragen!", true},  // 58
    {"Die Tiefe des Zapfens sollte mindestens 4 cm und höchstens 6 cm betragen, bei mit Holznägeln gesicherten Zapfen 7cm!", true},  // 59
    {"Die Zapfenhöhe ist zu groß!", true},  // 60
    {"Bei dieser Variante sind konstruktive Maßnahmen zur Vermeidung einer Gelenkkette erforderlich.", true},  // 61
    {"Die eingegebene Höhe des eingeschnittenes Holz ist zu klein, um die Mindesttiefe des Versatzes aufzunehmen.", true},  // 62
    {"Bei Gerbergelenken sind nur positive Querkräfte zulässig.", true},  // 63
    {"Die Länge des Zapfens muss zwischen 1.5cm und 6cm betragen.", true},  // 64
    {"Der Nebenträger ist zu hoch.", true},  // 65
    {"Das Mass ho darf nicht kleiner sein als das Mass hu.", true},  // 66
    {"Der Zapfen ist zu lang.", true},  // 67
    {"Die Mindestholzdicke ist nicht eingehalten.", true},  // 68
    {"ploven.dll Version 4.08 oder höher erforderlich!", true},  // 69
    {"Die Einschnitttiefe der Pfette in den Sparren ist zu groß (es gelten die Randbedingungen für Versätze).", true},  // 70
    {"Die Einschnitttiefe des Sparrens am Fußpunkt ist zu groß (es gelten die Randbedingungen für Versätze).", true},  // 71
    {"Zur Aufnahme der abhebenden Auflagerkräfte sind beim ausgeklinkten Auflager die Sparren zu verankern.", true},  // 72
    {"Zur Aufnahme der horizontalen Zugkräfte sind beim ausgeklinkten Auflager die Sparren zu verankern.", true},  // 73
    {"Zur Aufnahme der abhebenden Auflagerkräfte sind die Sparren am Fußpunkt zu verankern.", true},  // 74
    {"Negative Werte sind bei den Abmessungen nicht zulässig.", true},  // 75
    {"Die Summe der Einzelabstände der Verbindungsmittel ist größer als die Knaggenlänge.", true},  // 76
    {"Die Randabstände der Verbindungsmittel sind am Fußpunkt nicht eingehalten.", true},  // 77
    {"Der gewählte Verbindungsmitteltyp ist für KERTO nicht zugelassen.", true},  // 78
    {"Die vorgeschriebene Mindestzahl an Verbindungsmitteln ist unterschritten.", true},  // 79
    {"Die Verbindungsmittel müssen vorgebohrt werden.", true},  // 80
    {"Die für die Verbindungsmittel erforderlichen Mindestdicken der Hölzer sind nicht eingehalten.", true},  // 81
    {"Die Verbindungsmittel befinden sich nicht im Steg des Stahlprofils.", true},  // 82
    {"Der eingegebene Abstand ist kleiner oder gleich Null.", true},  // 83
    {"Mehr als vier Dübel hintereinander sind zu vermeiden (SIA 265:2003 6.8.1.3).", true},  // 84
    {"Die Tafelbreite muss mindestens 1/3 der Tafelhöhe betragen.", true},  // 85
    {"In der Nutzungsklasse 2 sind nur imprägnierte Gipskarton-Bauplatten zugelassen.", true},  // 86
    {"Beachten Sie bitte unbedingt die Hinweise zur Eingabe von eigenen Materialien.", true},  // 87
    {"Ansicht merken", true},  // 88
    {"Ansicht wieder herstellen", true},  // 89
    {"Wandtafel", true},  // 90
    {"Für die Nutzungsklasse 3 sind Gipskarton-Bauplatten nicht zugelassen.", true},  // 91
    {"Aufgrund der gewählten Abmessungen und der verfügbaren Nagellängen\n ist eine Ausführung mit Nägeln nicht möglich!", true},  // 92
    {"Wechselnde Vorzeichen der Querkraft sind beim Gerbergelenk nicht zulässig.", true},  // 93
    {"Aufgrund der gewählten Abmessungen und der verfügbaren Schraubenlängen ist eine Ausführung mit Holzschrauben nicht möglich!", true},  // 94
    {"Die Übertragung von Momenten mit nur einem Verbindungsmittel ist nicht möglich!", true},  // 95
    {"Aufgrund der gewählten Abmessungen und der verfügbaren Klammerlängen\n ist eine Ausführung mit Klammern nicht möglich!", true},  // 96
    {"Die Funktion '%s' in der dll '%s' wurde nicht gefunden!", true},  // 97
    {"Die dll '%s' wurde nicht gefunden!", true},  // 98
    {"Die Funktion %s in der dll %s wird nicht korrekt ausgeführt", true},  // 99
    {"Die Berechnung der Rippendruckkräfte ist nicht möglich!", true},  // 100
    {"Netto-Querschnittwerte:\r\n", true},  // 101
    {"ef. An = %.2lf cm^2\r\n", true},  // 102
    {"ef. I = %.2lf cm^4 in Bezug auf den Teilquerschnitt 1\r\n", true},  // 103
    {"Übersicht Typen - bitte 2D-Grafik aktivieren!", true},  // 104
    {"Spannungen für M=1000kNm", true},  // 105
    {"", false},  // 106
    {"Spannungen", true},  // 107
    {"Verfügbare Querschnittstypen", true},  // 108
    {"ü", true},  // 109
    {"", false},  // 110
    {"Lastfall %i: ", true},  // 111
    {"Ansicht", true},  // 112
    {"Grundriss", true},  // 113
    {"Die Nummerierung der Einwirkungen muss fortlaufend sein.", true},  // 114
    {"Querschnitt", true},  // 115
    {"Aufgrund der Geometrie der Tafel sind für diese Verbindungsmittelart keine Durchmesser verfügbar.", true},  // 116
    {"Der Winkel des Faseranschnitts ist nach DIN EN 1995-1-1/NA 6.4.2 auf 24° zu begrenzen.", true},  // 117
    {"Aufgrund der eingegebenen Geometrie sind für die Verbindungsmittel keine Durchmesser verfügbar.", true},  // 118
    {"Die Auswahl der Verbindungsmittel ist nicht mehr aktuell (vermutlich nach Änderung der Rippentiefe oder den Beplankungsdicken).", true},  // 119
    {"Bitte überprüfen Sie die Durchmesser der Verbindungsmittel. Deren Verfügbarkeit richtet sich nach der Rippentiefe und den Beplankungsdicken.", true},  // 120
    {"Kein Material für Massivwand definiert.", false},  // 121
    {"Die detaillierte Ausgabe des Eigengewichtes kann nicht erfolgen, da die Berücksichtigung des Eigengewichts in der Berechnung nicht aktiviert wurde.", false},  // 122
    {"XX-123", false},  // 123
    {"XX-124", false},  // 124
    {"XX-125", false},  // 125
    {"XX-126", false},  // 126
    {"Die Anzahl der Verbindungsmittel kann nicht im Kreis mit dem gewählten Radius untergebracht werden!", true},  // 127
    {"Der gewählte Radius kann in der Rahmenecke nicht untergebracht werden!", true},  // 128
    {"Stützenquerschnitt", true},  // 129
    {"Riegelquerschnitt", true},  // 130
    {"tirsk/Zapfengeometrie.rtf", true},  // 131
    {"tirsk/Zapfengeometrie_neu.rtf", true},  // 132
    {"Firstpunkt", true},  // 133
    {"Kehlbalkenanschluss", true},  // 134
    {"Ausklinkung", true},  // 135
    {"Fußpunkt", true},  // 136
    {"Kunstharzgebundene Spanplatten der technischen Klassen P5 und P7 sind in der Nutzungsklasse 3 nicht zulässig.", true},  // 137
    {"Das gewählte Verbindungsmittel ist für Netzungsklasse 3 nicht zugelassen.", true},  // 138
    {"Das gewählte Verbindungsmittel muss wegen des gewählten Materials vorgebohrt werden.", true},  // 139
    {"ef. Iy = %.2lf cm^4 in Bezug auf den Teilquerschnitt 1\r\n", true},  // 140
    {"ef. Iz = %.2lf cm^4 in Bezug auf den Teilquerschnitt 1\r\n", true},  // 141
    {"XX-142", false},  // 142
    {"XX-143", false},  // 143
    {"XX-144", false},  // 144
    {"XX-145", false},  // 145
    {"XX-146", false},  // 146
    {"Holztafelwände (geschossweise)", true},  // 147
    {"Es wurden keine Wände eingegeben!", true},  // 148
    {"Es wurde nur eine Wand eingegeben. Bitte verwenden Sie für diesen Fall Velk-HOLZ/T1.", true},  // 149
    {"Es wurden nicht alle Abstände der Verbindungsmittel eingegeben!", true},  // 150
    {"Die Zuordnung der Lasten zu den Lastfällen ist nicht vollständig!", true},  // 151
    {"Es wurden keine Vertikallasten eingegeben!", true},  // 152
    {"Es wurden keine Horizontallasten eingegeben!", true},  // 153
    {"Bei Querkraftverbindungen sind für das liegende Blatt keine Stabdübel zulässig.", true},  // 154
    {"Gemäß der Zulassung für Fermacell ist eine höhere Sortierklasse für die Rippen erforderlich.", true},  // 155
    {"Gemäß der Zulassung für Fermacell ist Laubholz für die Rippen nicht zulässig.", true},  // 156
    {"Die Verwendbarkeit der zweiten Beplankung ist entsprechend der Zulassung Fermacell zu prüfen.", true},  // 157
    {"Gemäß der Zulassung für Fermacell sind Schrauben nicht zugelassen.", true},  // 158
    {"Gemäß der Zulassung für Fermacell sind kleinere Abstände der Verbindungsmittel erforderlich.", true},  // 159
    {"Gemäß der Zulassung für Fermacell sind größere Rippen erforderlich.", true},  // 160
    {"Gemäß der Zulassung für Fermacell sind die maximalen Rippenabstände nicht eingehalten.", true},  // 161
    {"Kunstharzgebundene Spanplatten der technischen Klassen P4 und P6 sind in den Nutzungsklassen 2 und 3 nicht zulässig.", true},  // 162
    {"Es wurde eine Wand mit der Länge 0 eingegeben.", true},  // 163
    {"Die Anzahl der Mittelrippen passt nicht zur Wandgeometrie und den Rippenabständen.", true},  // 164
    {"Gemäß der Zulassung für Fermacell sind die maximalen Rippenabstände am Tafelende nicht eingehalten.", true},  // 165
    {"Die vertikale Einzellast befindet sich außerhalb der Tafel.", true},  // 166
    {"Nach DIN 1052 13.3.1(13) dürfen Dübel bes. Bauart aus Aluminiunlegierung nur in den Nutzungsklassen 1 und 2 verwendet werden.", true},  // 167
    {"Zementgebundene Spanplatten sind in der Nutzungsklasse 3 nicht zulässig.", true},  // 168
    {"Die Aussteifung ist nur in eine Achsrichtung vorhanden.", true},  // 169
    {"Aufgrund der Vielzahl der möglichen Verankerungen der Stirnplatte wird diese selber nicht nachgewiesen. Es erfolgt lediglich eine Berechnung der Schweißnaht.", true},  // 170
    {"Die für den vorhandenen Kraft-Faser-Winkel erforderlichen Abstände der Verbindungsmittel sind nicht eingehalten.", true},  // 171
    {"Die Mindestabmessungen der Hölzer für die gewählten Verbindungsmittel sind nicht eingehalten. Die zulässige Kraft je Verbindungsmittel wird abgemindert.", true},  // 172
    {"Die Bestimmungen der allgemeinen bauaufsichtlichen Zulassung für KERTO - Furnierschichtholz sind zu beachten und werden vom Programm nicht überprüft.", true},  // 173
    {"Die Mindesteinklebelänge ist nicht eingehalten.", true},  // 174
    {"Bei nur einem Verbindungsmittel ist die Aufnahme eines Momentes um die x-Achse nicht möglich.", true},  // 175
    {"Bei nur einem Verbindungsmittel in y-Richtung ist die Aufnahme eines Momentes um die z-Achse nicht möglich.", true},  // 176
    {"Bei nur einem Verbindungsmittel in z-Richtung ist die Aufnahme eines Momentes um die y-Achse nicht möglich.", true},  // 177
    {"Der Abstand der Verbindungsmittel parallel zur Faser ist größer als die halbe Höhe des Holzes (DIN 1052 11.1.5).", true},  // 178
    {"Die Einklebelänge ist größer als die halbe Breite des Holzes.", true},  // 179
    {"Die Einklebelänge ist größer als die halbe Höhe des Holzes.", true},  // 180
    {"Die Mindesteinklebelänge ist größer als die halbe Breite des Holzes.", true},  // 181
    {"Die Mindesteinklebelänge ist größer als die halbe Höhe des Holzes.", true},  // 182
    {"Die Mindesteinklebelänge ist größer als die Breite der Lasche.", true},  // 183
    {"Die Einklebelänge ist größer als die Breite der Lasche.", true},  // 184
    {"Die Mindesteinklebelänge ist größer als die Breite des seitlich verbleibenden Holzes.", true},  // 185
    {"Die Einklebelänge ist größer als die Breite des seitlich verbleibenden Holzes.", true},  // 186
    {"Der untere Überstand au darf höchstens ein Drittel der Bauteilhöhe betragen!", true},  // 187
    {"Die Abstände der Verbindungsmittel untereinander sind am Fußpunkt nicht eingehalten.", true},  // 188
    {"Für den kleinsten möglichen Durchmesser sind die Mindestabstände nicht eingehalten.", true},  // 189
    {"Kapitel 'Lasten': Ein Lastfall wurde mehreren Einwirkungen zugeordnet!", true},  // 190
    {"Mit einem Verbindungsmittel kann kein Biegemoment übertragen werden. Es entsteht eine kinematische Kette.", true},  // 191
    {"Ungültiges Beplankungsmaterial.", true},  // 192
    {"Gemäß der Zulassung für Fermacell ist die Nutzungsklasse 3 nicht zulässig.", true},  // 193
    {"Bitte beachten Sie die Hinweise zur Version 2011 SP3 in der Versionsbeschreibung.", true},  // 194
    {"Gemäß Zulassung ETA-07/0137 muss die Rohdichte des Holzes bei Verwendung der Sparrenpfettenanker mindestens 290 kg/m³ betragen.", true},  // 195
    {"Gemäß Zulassung ETA-07/0137 muss die Rohdichte des Holzes bei Verwendung der Sparrenpfettenanker kleiner als 460 kg/m³ sein.", true},  // 196
    {"Keine Detailpunkte ausgewählt.", true},  // 197
    {"Die Breite des Teilquerschnitts 1 ist zu gering.", true},  // 198
    {"Die Höhe des Teilquerschnitts 2 ist zu gering.", true},  // 199
    {"Versätze können keine planmäßigen Querkräfte übertragen. Die Übertragung ggf. in Velk-Drovik berechneter Querkräfte ist gesondert nachzuweisen.", true},  // 200
    {"Die erforderliche Mindestzahl an Verbindungsmitteln kann am Sparren nicht untergebracht werden.", true},  // 201
    {"XX-202", false},  // 202
    {"XX-203", false},  // 203
    {"Kein ausgeklinktes Auflager mehr, da c/he > 1", true},  // 204
    {"Die maximale Anzahl an Nägeln bzw. Schrauben muss größer Null sein.", true},  // 205
    {"Die Höhe der Schwelle darf nicht größer sein als 40 cm.", true},  // 206
    {"Der Anteil der ständigen Lasten an der Gesamtlast muss zwischen 0 und 1 liegen.", true},  // 207
    {"Beplankungen aus OSB/3 und OSB/4 sind in der Nutzungsklasse 3 nicht zugelassen.", true},  // 208
    {"Beplankungen aus OSB/2 sind nur in der Nutzungsklasse 1 zugelassen.", true},  // 209
    {"Aufgrund der Geometrie der Knagge können am Fußpunkt keine Verbindungsmittel untergebracht werden.", true},  // 210
    {"Stahlformteil", true},  // 211
    {"Querpressung", true},  // 212
    {"Ausklinkung", true},  // 213
    {"Zapfen", true},  // 214
    {"Stahlformteil", true},  // 215
    {"Maß 'c' muss größer sein als die halbe Auflagertiefe.", true},  // 216
    {"Maß 'he' muss kleiner sein als die Trägerhöhe.", true},  // 217
    {"Gemäß Zulassung der Stahlformteile darf die Rohdichte des Holzes mit maximal 460 kg/m³ angesetzt werden.", true},  // 218
    {"Die Resthöhe des Balkens am ausgeklinkten Auflager ist 0.", true},  // 219
    {"Die Mindestabstände der Verstärkungsmittel können nicht eingehalten werden.", true},  // 220
    {"Die Anzahl der Verstärkungsmitteln ist kleiner oder gleich 0.", true},  // 221
    {"Unverstärkte Ausklinkungen sind in der Nutzungsklasse 3 nicht zulässig.", true},  // 222
    {"he/h muss größer als 0.5 sein.", true},  // 223
    {"c muss kleiner als 0.4*h sein.", true},  // 224
    {"Es wurde kein Stützenfuß ausgewählt.", true},  // 225
    {"Die Stützenfüße sind für das gewählte Material nicht zugelassen.", true},  // 226
    {"Lastfall %i - Abhebende Kräfte sind für diesen Typ nicht zugelassen.", true},  // 227
    {"Lastfall %i - Druckkräfte sind für diesen Typ nicht zugelassen.", true},  // 228
    {"Bei der Bemessung auf Abstände müssen mehr als ein Verbindungsmittel je Gruppe vorhanden sein.", true},  // 229
    {"c > he; es müssen besondere, vom Programm nicht unterstützte Nachweise geführt werden.", true},  // 230
    {"Die für einen Kreis notwendige Mindestanzahl der Verbindungsmittel kann nicht untergebracht werden.", true},  // 231
    {"Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit diesem Durchmesser untergebracht werden.", true},  // 232
};
// Catches an entry that was added or removed without changing kMessageCount, since the count comes
// from the size of the whole array divided by the size of one element. It cannot see the order:
// exchanging 88 and 89, or deleting one line and inserting another elsewhere, still gives 233 and
// compiles. After such an edit the numbers behind the lines have to be compared with the positions
// by hand. A new text belongs at the end, where it gets code 233 and kMessageCount becomes 234.
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) == CConnectionBase::kMessageCount,
              "the catalogue holds 233 codes");

}  // namespace

// A connection object asks for its messages rarely (a refusal, a note in the report) while a
// roof makes some forty of them: the 233 texts are translated when first asked for.
void CConnectionBase::BuildMessageCatalogue() const
{
  // Makes the fill start at index 0 whatever the array held before. Without it, a second run would
  // append to the first: the array would grow to 466 strings, GetMessageCount would report twice
  // the number, and codes 0 to 232 would still show the earlier texts. Emptying the array also
  // destroys the strings to which GetMessageText has returned references, so this method should
  // not run while a caller still holds one. The two access methods keep to that by calling it only
  // on an empty array.
  m_arrMessages.RemoveAll();
  // Each pass adds exactly one string, in table order, and this is what makes the index equal to
  // the code. Empty entries such as 0, 106 and 110 must be added as well: if the loop skipped code
  // 0, a request for code 1 would return the text of code 2, and the last code would be out of
  // range. The same holds for the entries made of "XX-" and their own number, which keep their
  // position like any other.
  for (const MessageEntry& e : kMessages)
  {
    // Both branches store a CString, so the array holds its own strings and does not depend on the
    // table or on what the translation call returned. The three leading arguments are the same as
    // in ListBoardMaterials and have to stay in step with the place where the translations are
    // kept. Since the call is made only during the fill, an object goes on showing the texts it
    // received then, even if the language is switched later; an object that has not been asked yet
    // picks up the new one.
    if (e.translate)
      m_arrMessages.Add(CString(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE", e.text)));
    else
      m_arrMessages.Add(CString(e.text));
  }
}

// Gives the number of codes, not the highest code: with 233 entries the valid codes run from 0 to
// 232, so a loop over all messages has to stop below this value. The method is const and may still
// fill the array, which means m_arrMessages has to stay mutable in the class. The first call on an
// object can therefore cost as much as translating the whole catalogue. Code that needs only the
// number can use kMessageCount, which the static_assert ties to the table.
int CConnectionBase::GetMessageCount() const
{
  // Emptiness serves as the sign that the fill has not happened yet, so no separate flag has to be
  // kept in step. This works because the table is never empty: a finished fill leaves 233
  // elements, and an element with an empty text, such as code 0, still counts. Anything that
  // clears m_arrMessages makes the next access translate everything again, which is also the
  // simple way to refresh the texts of an existing object.
  if (m_arrMessages.IsEmpty())
    BuildMessageCatalogue();
  // The array reports its size as INT_PTR, which is 64 bits wide in a 64-bit build, hence the
  // explicit cast to int. No digits can be lost, because the size equals the number of table
  // entries. Counting the array instead of returning the constant keeps this value in agreement
  // with the upper bound that GetMessageText checks against, so each code below the returned
  // number is accepted there.
  return static_cast<int>(m_arrMessages.GetSize());
}

// Returns a reference into m_arrMessages, not a copy. It stays valid only while this object lives
// and its array is neither cleared nor refilled, so a caller that keeps the text longer, for
// example beyond the life of a temporary connection object, has to copy it into a CString of its
// own. Because the reference is const, callers cannot change the stored text; those that insert
// values have to format into another string.
const CString& CConnectionBase::GetMessageText(int nCode) const
{
  // Has to come before the range check below, because that check uses the size of the array. On a
  // new object the size is 0, so without the fill even a valid code such as 5 would fail the test
  // 5 >= 0 and throw. With the fill first, the size is 233 and code 5 passes. The price is that an
  // invalid code on a new object also triggers the whole translation before it is refused.
  if (m_arrMessages.IsEmpty())
    BuildMessageCatalogue();
  // Accepts 0 to 232; -1 and 233 both throw. The second limit matters for callers that pass the
  // result of GetMessageCount itself, which is one past the last code. AfxThrowInvalidArgException
  // raises an MFC exception and does not return, so the access below is reached only with a valid
  // index. MoistureClass treats a wrong index in the same way, so callers can handle both with one
  // catch of CInvalidArgException.
  if (nCode < 0 || nCode >= m_arrMessages.GetSize())
    AfxThrowInvalidArgException();
  // The text comes back as stored, with conversions such as %s, %i or %.2lf still in it; filling
  // them in is up to the caller, in the order of the text. Code 97, for instance, takes the
  // function name first and the dll name second. Not every text may serve as a format string:
  // codes 17 and 26 contain a plain "50% ausgelastet", where a formatter would read the percent
  // sign and the letters after it as a conversion. Codes 101 to 103, 140 and 141 bring their own
  // line end.
  return m_arrMessages[nCode];
}
