#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
std::uint32_t U32(const std::string& b, std::size_t at)
{
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
         static_cast<unsigned char>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint32_t BigU32(const std::string& b, std::size_t at)
{
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<unsigned char>(b[at + 1]) << 16 | static_cast<unsigned char>(b[at + 2]) << 8 |
         static_cast<unsigned char>(b[at + 3]);
}

// A small drawing: a filled triangle, a line, a text and a support.
void SmallDrawing(CPlavoxModel2D& m)
{
  m.SetClientSize(320, 200);
  const double xs[] = {0, 4, 2}, ys[] = {0, 0, 3};
  m.Invoke(kP2SetStyle, PlavoxArgs().Long(0x4585B4).Long(0).Long(0).Long(TRUE));
  m.Invoke(kP2DrawPolygon, PlavoxArgs().Long(3).Doubles(xs, 3).Doubles(ys, 3));
  m.Invoke(kP2SetStyle, PlavoxArgs().Long(0).Long(3).Long(3).Long(TRUE));
  m.Invoke(kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(4).Double(0));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(0.2).Double(3.2).Double(0).Double(0.4).Text("Sparren links"));
  m.Invoke(kP2DrawSupportSymbol,
           PlavoxArgs().Double(0).Double(0).Double(0).Double(0.4).Double(-1).Double(0).Double(0).Long(TRUE));
}

} // namespace

TEST(PlavoxRender, SaveEmfWritesACompleteMetafile)
{
  TempFolder dir;
  CPlavoxModel2D m;
  SmallDrawing(m);
  const std::string path = dir / "2D.emf";
  EXPECT_EQ(m.Invoke(kP2SaveEmf, PlavoxArgs().Text(path.c_str())), 1.0);
  const std::string b = dir.Read("2D.emf");
  ASSERT_GT(b.size(), 100u);
  EXPECT_EQ(U32(b, 0), 1u);          // EMR_HEADER
  EXPECT_EQ(U32(b, 40), 0x464D4520u); // " EMF"
  EXPECT_EQ(U32(b, 48), b.size());
  // The frame is the client size on the reference device: 320 px = 10000 hundredths of a mm.
  EXPECT_EQ(U32(b, 32), 10000u);
}

TEST(PlavoxRender, EmfOfASmallDrawingConvertsWithLibreOffice)
{
  OSTREL_REQUIRE_PROGRAMS("soffice");
  TempFolder dir;
  CPlavoxModel2D m;
  SmallDrawing(m);
  ASSERT_EQ(m.Invoke(kP2SaveEmf, PlavoxArgs().Text((dir / "small.emf").c_str())), 1.0);
  ASSERT_EQ(std::system(OfficeConvertCommand(dir.Path(), "small.emf").c_str()), 0);
  const std::string pdf = dir.Read("small.pdf");
  ASSERT_GT(pdf.size(), 200u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST(PlavoxRender, PngAndSvgHaveTheClientSize)
{
  TempFolder dir;
  CPlavoxModel2D m;
  SmallDrawing(m);
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  ASSERT_TRUE(PlavoxWritePng(scene, dir / "a.png"));
  const std::string png = dir.Read("a.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(BigU32(png, 16), 320u);
  EXPECT_EQ(BigU32(png, 20), 200u);
  ASSERT_TRUE(PlavoxWriteSvg(scene, dir / "a.svg"));
  const std::string svg = dir.Read("a.svg");
  EXPECT_NE(svg.find("width=\"320\" height=\"200\""), std::string::npos);
  EXPECT_NE(svg.find(">Sparren links</text>"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#b48545\""), std::string::npos); // 0x4585B4 is red B4, green 85, blue 45
}

TEST(PlavoxRender, WritingIntoAMissingFolderFailsAndLeavesNothing)
{
  TempFolder dir;
  CPlavoxModel2D m;
  SmallDrawing(m);
  const std::string path = dir / "missing/x";
  EXPECT_EQ(m.Invoke(kP2SaveEmf, PlavoxArgs().Text((path + ".emf").c_str())), 0.0);
  EXPECT_FALSE(PlavoxWritePng(PlavoxBuildScene2D(m), path + ".png"));
  EXPECT_FALSE(PlavoxWriteSvg(PlavoxBuildScene2D(m), path + ".svg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(PlavoxRender, SaveBitmapShowsTheShadedBodyOnTheBackground)
{
  TempFolder dir;
  CPlavoxModel3D m;
  m.SetClientSize(120, 80);
  m.Invoke(kP3BeginScene, PlavoxArgs().Long(FALSE).Long(TRUE).Long(TRUE));
  m.Invoke(kP3SetBackColour, PlavoxArgs().Long(0xFFFFFF));
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0x0000FF).Long(TRUE).Text("Arial").Long(16).Double(0));
  const float box[] = {-1, -1, -1, 1, 1, 1};
  m.Invoke(kP3DrawBox, PlavoxArgs().Floats(box, 6).Long(TRUE).Long(TRUE));
  ASSERT_EQ(m.Invoke(kP3SaveBitmap, PlavoxArgs().Text((dir / "3D.bmp").c_str())), 1.0);
  const std::string b = dir.Read("3D.bmp");
  ASSERT_EQ(b.substr(0, 2), "BM");
  const std::size_t row = (120 * 3 + 3) / 4 * 4;
  EXPECT_EQ(b.size(), 54 + row * 80);
  EXPECT_EQ(U32(b, 18), 120u);
  EXPECT_EQ(U32(b, 22), 80u);
  // The centre shows a shaded red face (blue and green low), a corner the white background.
  const std::size_t centre = 54 + 40 * row + 60 * 3;
  EXPECT_LT(static_cast<unsigned char>(b[centre]), 40);
  EXPECT_GT(static_cast<unsigned char>(b[centre + 2]), 100);
  EXPECT_EQ(static_cast<unsigned char>(b[54]), 255);
}

TEST(PlavoxRender, CameraDrawsItsUpAxisUpwardsAndPlusZNearWithYUp)
{
  struct Case
  {
    int up;
    PlavoxPoint3 axis; // the axis that must come out vertical and upwards
  };
  const Case cases[] = {{2, {0, 0, 1}}, {1, {0, 1, 0}}, {3, {0, 0, -1}}};
  for (const Case& c : cases)
  {
    CPlavoxModel3D m;
    m.SetClientSize(200, 200);
    PlavoxCamera camera;
    camera.up = c.up;
    m.SetCamera(camera);
    const float line[] = {0, 0, 0, static_cast<float>(c.axis.x), static_cast<float>(c.axis.y),
                          static_cast<float>(c.axis.z)};
    m.Invoke(kP3DrawPolyline, PlavoxArgs().Long(2).Floats(line, 6));
    const PlavoxScene scene = PlavoxBuildScene3D(m);
    ASSERT_EQ(scene.items.size(), 1u);
    const std::vector<PlavoxPoint>& p = scene.items[0].points;
    EXPECT_NEAR(p[0].x, p[1].x, 1e-9) << c.up;
    EXPECT_GT(p[0].y, p[1].y) << c.up; // device y runs down
  }
  // With y up, a face at z = +1 is nearer than one at z = -1 and so is painted after it.
  CPlavoxModel3D m;
  PlavoxCamera camera;
  camera.up = 1;
  m.SetCamera(camera);
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0x0000FF).Long(TRUE).Text("Arial").Long(16).Double(0));
  const float nearFace[] = {0, 0, 1, 1, 0, 1, 1, 1, 1};
  m.Invoke(kP3DrawPolygon, PlavoxArgs().Long(3).Floats(nearFace, 9).Long(TRUE));
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0x00FF00).Long(TRUE).Text("Arial").Long(16).Double(0));
  const float farFace[] = {0, 0, -1, 1, 0, -1, 1, 1, -1};
  m.Invoke(kP3DrawPolygon, PlavoxArgs().Long(3).Floats(farFace, 9).Long(TRUE));
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  ASSERT_EQ(scene.items.size(), 4u); // each face filled, then its edge
  EXPECT_GT(GetGValue(scene.items[0].colour), GetRValue(scene.items[0].colour));
  EXPECT_GT(GetRValue(scene.items[2].colour), GetGValue(scene.items[2].colour));
}

TEST(PlavoxRender, MinusZUpTurnsTheModelHalfAboutXWithoutMirroring)
{
  // Seen from the front (azimuth -90, elevation 0) with −z up: x still runs to the right, a point
  // at z = -1 stands above the origin, and the model's back (y = +1, turned to -1) faces the eye,
  // as a half turn about x and no mirror shows it.
  CPlavoxModel3D m;
  m.SetClientSize(200, 200);
  PlavoxCamera camera;
  camera.azimuth = -90.0;
  camera.elevation = 0.0;
  camera.up = 3;
  m.SetCamera(camera);
  const float xLine[] = {0, 0, 0, 1, 0, 0}, zLine[] = {0, 0, 0, 0, 0, -1};
  m.Invoke(kP3DrawPolyline, PlavoxArgs().Long(2).Floats(xLine, 6));
  m.Invoke(kP3DrawPolyline, PlavoxArgs().Long(2).Floats(zLine, 6));
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0x0000FF).Long(TRUE).Text("Arial").Long(16).Double(0));
  const float nearFace[] = {0, 1, 0, 1, 1, 0, 1, 1, 1};
  m.Invoke(kP3DrawPolygon, PlavoxArgs().Long(3).Floats(nearFace, 9).Long(TRUE));
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0x00FF00).Long(TRUE).Text("Arial").Long(16).Double(0));
  const float farFace[] = {0, -1, 0, 1, -1, 0, 1, -1, 1};
  m.Invoke(kP3DrawPolygon, PlavoxArgs().Long(3).Floats(farFace, 9).Long(TRUE));
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  std::vector<const PlavoxSceneItem*> faces;
  const PlavoxSceneItem *x = nullptr, *z = nullptr;
  for (const PlavoxSceneItem& it : scene.items)
    if (it.filled)
      faces.push_back(&it);
    else if (!it.closed && it.points.size() == 2)
      (std::fabs(it.points[0].y - it.points[1].y) < 1e-9 ? x : z) = &it;
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_TRUE(x && z);
  // from the origin (first point) x runs right and −z up (device y runs down)
  EXPECT_GT(x->points[1].x, x->points[0].x);
  EXPECT_LT(z->points[1].y, z->points[0].y);
  EXPECT_NEAR(z->points[0].x, z->points[1].x, 1e-9);
  // the face at y = +1 is painted last (nearest): red, after the green one
  EXPECT_GT(GetGValue(faces[0]->colour), GetRValue(faces[0]->colour));
  EXPECT_GT(GetRValue(faces[1]->colour), GetGValue(faces[1]->colour));
}

namespace
{
// Seen from the front (z up, looking along +y), the boxes at the corners spanning -2..2 in x and
// z: 44 pixels a unit and the origin at (100, 100) of a 200 x 200 picture.
CPlavoxModel3D FrontView()
{
  CPlavoxModel3D m;
  m.SetClientSize(200, 200);
  PlavoxCamera camera;
  camera.azimuth = -90.0;
  camera.elevation = 0.0;
  m.SetCamera(camera);
  const float low[] = {-2, -2, -2, -1.8f, 2, -1.8f}, high[] = {1.8f, -2, 1.8f, 2, 2, 2};
  m.Invoke(kP3DrawBox, PlavoxArgs().Floats(low, 6).Long(TRUE).Long(TRUE));
  m.Invoke(kP3DrawBox, PlavoxArgs().Floats(high, 6).Long(TRUE).Long(TRUE));
  return m;
}

const PlavoxSceneItem* TextOf(const PlavoxScene& scene, const std::string& text)
{
  for (const PlavoxSceneItem& it : scene.items)
    if (it.type == PlavoxSceneItem::kText && it.text == text)
      return &it;
  return nullptr;
}
} // namespace

TEST(PlavoxRender, AlignedTextsStandCentredOnTheirSegmentAndReadFromTheLeftOrFromBelow)
{
  // Seen from the front: 44 pixels a unit (200 · 0.88 / 4) and the origin at (100, 100): the segment from the origin one unit along x ends at (144, 100), along z at (100, 56).
  struct Case
  {
    float to[3];
    double angle;
    PlavoxPoint middle; // the middle of the segment in the picture
  };
  const Case cases[] = {{{1, 0, 0}, 0.0, {122, 100}},
                        {{0, 0, 1}, 90.0, {100, 78}},
                        // turned round: read from the left, and from below
                        {{-1, 0, 0}, 0.0, {78, 100}},
                        {{0, 0, -1}, 90.0, {100, 122}}};
  for (const Case& c : cases)
  {
    CPlavoxModel3D m = FrontView();
    const float from[] = {0, 0, 0}, up[] = {0, 0.001f, 0};
    m.Invoke(kP3DrawAlignedText,
             PlavoxArgs().Floats(from, 3).Floats(c.to, 3).Floats(up, 3).Floats(c.to, 3).Text("abc"));
    const PlavoxScene scene = PlavoxBuildScene3D(m);
    const PlavoxSceneItem& t = scene.items.back();
    ASSERT_EQ(t.type, PlavoxSceneItem::kText);
    EXPECT_NEAR(t.angle, c.angle, 1e-9);
    // the baseline's middle on the segment's middle
    const double a = t.angle * 3.14159265358979323846 / 180.0;
    EXPECT_NEAR(t.x + std::cos(a) * t.width / 2, c.middle.x, 1e-6);
    EXPECT_NEAR(t.y - std::sin(a) * t.width / 2, c.middle.y, 1e-6);
  }
}

// A link or a hard link planted beside a picture under a name the writer could once be expected
// to use (the target's name with ".tmp" and the process id, or ".~" with the id and a count), or
// in place of the picture itself, is never written through: what it names keeps its bytes, and
// the picture is a file of its own.
TEST(PlavoxRender, NoPlantedLinkBesideOrInPlaceOfAPictureIsWrittenThrough)
{
  namespace fs = std::filesystem;
  CPlavoxModel2D m;
  SmallDrawing(m);
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  const struct
  {
    const char* name;
    bool (*write)(const PlavoxScene&, const std::string&);
  } writers[] = {{"p.emf", PlavoxWriteEmf}, {"p.png", PlavoxWritePng}, {"p.bmp", PlavoxWriteBmp}, {"p.svg", PlavoxWriteSvg}};
  for (const auto& w : writers)
    for (const bool linkAsTarget : {false, true})
    {
      SCOPED_TRACE(std::string(w.name) + (linkAsTarget ? ", the target a link" : ""));
      TempFolder dir;
      dir.Write("outside.txt", "the user's");
      dir.Write("victim.txt", "kept");
      const std::string target = dir / w.name;
      const std::string pid = std::to_string(::getpid());
      std::vector<std::string> planted{target + ".tmp" + pid};
      for (int n = 0; n < 4; ++n)
        planted.push_back(target + ".~" + pid + "-" + std::to_string(n));
      for (std::size_t i = 0; i < planted.size(); ++i)
        if (i % 2 == 0)
          fs::create_symlink(dir / "outside.txt", planted[i]);
        else
          fs::create_hard_link(dir / "victim.txt", planted[i]);
      if (linkAsTarget)
        fs::create_symlink(dir / "outside.txt", target);
      ASSERT_TRUE(w.write(scene, target));
      EXPECT_EQ(dir.Read("outside.txt"), "the user's");
      EXPECT_EQ(dir.Read("victim.txt"), "kept");
      for (std::size_t i = 0; i < planted.size(); ++i)
        EXPECT_EQ(i % 2 == 0, fs::is_symlink(planted[i])) << planted[i];
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
      EXPECT_GT(fs::file_size(target), 100u);
      // nothing else beside them: the temporary file went into the picture
      std::size_t entries = 0;
      for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path()))
        ++entries;
      EXPECT_EQ(entries, planted.size() + 3);
    }
}


TEST(PlavoxRender, ALoadFiguresOneValueStandsCentredAlongItsOuterEdgeOutsideTheFigure)
{
  // A band from x -1 to 1 on z = 0, loaded downwards with ordinates 1: its outer edge runs at
  // z = 1, from (56, 56) to (144, 56) in the picture; the value stands on it, centred, above it.
  CPlavoxModel3D m = FrontView();
  const float p1[] = {-1, 0, 0}, p2[] = {1, 0, 0}, down[] = {0, 0, -1};
  m.Invoke(kP3DrawLoadFigure, PlavoxArgs().Floats(p1, 3).Floats(p2, 3).Floats(down, 3).Double(0.1).Double(1).Double(1)
                                  .Long(2).Text("sk = 0.85").Text(""));
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  const PlavoxSceneItem* t = TextOf(scene, "sk = 0.85");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->angle, 0.0, 1e-9);
  EXPECT_NEAR(t->x + t->width / 2, 100.0, 1e-6);
  EXPECT_LT(t->y, 56.0);
  EXPECT_GT(t->y, 56.0 - 0.5 * t->height);
  // a value at each end stands at its own end
  CPlavoxModel3D two = FrontView();
  two.Invoke(kP3DrawLoadFigure, PlavoxArgs().Floats(p1, 3).Floats(p2, 3).Floats(down, 3).Double(0.1).Double(1).Double(1)
                                    .Long(2).Text("1.0").Text("2.0"));
  const PlavoxScene both = PlavoxBuildScene3D(two);
  ASSERT_NE(TextOf(both, "1.0"), nullptr);
  ASSERT_NE(TextOf(both, "2.0"), nullptr);
  EXPECT_LT(TextOf(both, "1.0")->x, TextOf(both, "2.0")->x);
}

TEST(PlavoxRender, APrintedPictureHoldsItsTextsAtAReadableSize)
{
  // 200 pixels printed 5 cm wide: 200 / (5 / 2.54 · 72) = 1.4111 pixels a point, so 7 pt are
  // 9.878 pixels and 10 pt 14.111. A text drawn 0.01 units high (0.44 px) prints at 7 pt, one
  // 1 unit high (44 px) at 10 pt, one 0.27 high (11.88 px) at 8.42 pt; without a printed width
  // they keep their heights.
  struct Case
  {
    double height, printedWidth, points;
  };
  const Case cases[] = {{0.01, 5.0, 7.0}, {1.0, 5.0, 10.0}, {0.27, 5.0, 11.88 / (200.0 / (5.0 / 2.54 * 72.0))}, {1.0, 0.0, 44.0 * 5.0 / 2.54 * 72.0 / 200.0}};
  for (const Case& c : cases)
  {
    CPlavoxModel3D m = FrontView();
    m.SetPrintedWidth(c.printedWidth);
    m.Invoke(kP3SetFont, PlavoxArgs().Long(0).Long(0).Text("Arial").Long(16).Double(c.height));
    const float from[] = {-0.5f, 0, 0}, to[] = {0.5f, 0, 0}, up[] = {-0.5f, 0.001f, 0};
    m.Invoke(kP3DrawAlignedText, PlavoxArgs().Floats(from, 3).Floats(to, 3).Floats(up, 3).Floats(to, 3).Text("x"));
    const PlavoxScene scene = PlavoxBuildScene3D(m);
    const PlavoxSceneItem* t = TextOf(scene, "x");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(PlavoxPrintedPoints(scene, *t, 5.0), c.points, 1e-3) << c.height << " " << c.printedWidth;
  }
}

TEST(PlavoxRender, ALeaderStartsAtWhatItsTextLabels)
{
  // The segment from x -0.5 to 0.5 (its middle at (100, 100)) lies behind a box that covers the
  // picture from 56 to 144 across and 65 to 135 down: its text goes beside the box, with a leader
  // from the segment's middle.
  CPlavoxModel3D m = FrontView();
  const float cover[] = {-1, -1, -0.8f, 1, -0.9f, 0.8f};
  m.Invoke(kP3DrawBox, PlavoxArgs().Floats(cover, 6).Long(TRUE).Long(TRUE));
  const float from[] = {-0.5f, 0, 0}, to[] = {0.5f, 0, 0}, up[] = {-0.5f, 0.001f, 0};
  m.Invoke(kP3DrawAlignedText, PlavoxArgs().Floats(from, 3).Floats(to, 3).Floats(up, 3).Floats(to, 3).Text("1.00 m"));
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  const PlavoxSceneItem* t = TextOf(scene, "1.00 m");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->y < 65.0 || t->y - t->height > 135.0 || t->x > 144.0 || t->x + t->width < 56.0);
  const PlavoxSceneItem* leader = nullptr;
  for (const PlavoxSceneItem& it : scene.items)
    if (it.type == PlavoxSceneItem::kPath && it.owner == t->owner && it.penWidth == 0.5)
      leader = &it;
  ASSERT_NE(leader, nullptr);
  EXPECT_NEAR(leader->points[0].x, 100.0, 1e-6);
  EXPECT_NEAR(leader->points[0].y, 100.0, 1e-6);
}
