/*
 * Checks the line meshes that a slider builds from points, by counting their quads and comparing
 * corner positions. Most tests set up one slider, build its mesh and sort the quads by their
 * texture coordinates into caps, segments and joins. Settings must be in place before the mesh is
 * built, and building it also clears the redraw mark. The Bezier path and the hanging cable are
 * also tested on their own, without a slider.
 */
#include "game/presentation/common/CurvedSliderUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/presentation/common/BezierPath.h"
#include "game/presentation/common/CableCurve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using engine::core::Engine;
using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::math::Vector2;

namespace {

// Middle also serves as the fallback for a quad that matches none of the other patterns.
enum class Type { Start, Middle, End, Join };

// Which part of the texture a quad uses tells the pieces apart: caps take an outer column, and a join
// starts on the bottom edge where a segment starts on the top.
Type KindOf(const LineMesh::Quad& quad) {
    if (quad[0].uv == CurvedSliderUI::UvBottomCenterRight) {
        return Type::Join;
    }
    // Indexes 0 and 2 are opposite corners of a quad. A cap is recognised only when both match, so
    // a plain segment that shares one of the coordinates is not taken for a cap.
    if (quad[0].uv == CurvedSliderUI::UvTopLeft && quad[2].uv == CurvedSliderUI::UvBottomCenterLeft) {
        return Type::Start;
    }
    if (quad[2].uv == CurvedSliderUI::UvBottomRight && quad[0].uv == CurvedSliderUI::UvTopCenterRight) {
        return Type::End;
    }
    return Type::Middle;
}

struct Counts {
    int starts = 0;
    int middles = 0;
    int ends = 0;
    int joins = 0;
};

// Points on the x axis, 10 apart: Row(3) gives (0, 0), (10, 0) and (20, 0). A row of n points has
// n - 1 segments, and as they are collinear no joins disturb the counts.
std::vector<Vector2> Row(int count) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(static_cast<float>(i) * 10.0f, 0.0f);
    }
    return points;
}

class CurvedSliderTest : public ::testing::Test {
protected:
    // Creates the slider on first use and returns the same one afterwards, so settings add up
    // within a test. Each test gets a fresh fixture and with it a fresh slider.
    CurvedSliderUI& Slider() {
        if (_slider == nullptr) {
            _slider = &GameObject::Create("progress").AddComponent<CurvedSliderUI>();
        }
        return *_slider;
    }
    // Builds anew on every call, so changes to plain members show up even though no setter was
    // called. The rectangle has its pivot in the centre, which matters only for relative points.
    LineMesh Mesh() { return Slider().PopulateMesh({200.0f, 100.0f}, {0.5f, 0.5f}); }
    Counts Count(const LineMesh& mesh) {
        Counts counts;
        for (const LineMesh::Quad& quad : mesh.quads) {
            switch (KindOf(quad)) {
            case Type::Start:
                ++counts.starts;
                break;
            case Type::End:
                ++counts.ends;
                break;
            case Type::Join:
                ++counts.joins;
                break;
            default:
                ++counts.middles;
                break;
            }
        }
        return counts;
    }

    Engine engine;
    CurvedSliderUI* _slider = nullptr;
};

} // namespace

// The rows follow one rule. With v as value times number of points, the segment ending at point i
// is drawn when i is less than v, and in list mode only for odd i. For 0.5 and 11 points v is 5.5,
// so i runs from 1 to 5; for 0.5 and 8 points as a list v is 4, which leaves 1 and 3.
TEST_F(CurvedSliderTest, SliderValueDecidesHowManySegmentsAndWhichCapsAreDrawn) {
    struct Case {
        float value;
        int points;
        bool lineList;
        int middles;
        int starts;
        int ends;
    };
    const std::vector<Case> cases = {
        {0.5f, 11, false, 5, 1, 0},  // up to point 5, the line goes on: no end cap
        {1.0f, 11, false, 10, 1, 1}, // the whole line
        {0.05f, 11, false, 0, 0, 0}, // v = 0.55: nothing
        {0.0f, 11, false, 0, 0, 0},
        {2.0f / 11.0f, 11, false, 1, 1, 1}, // v = 2 exactly: one segment, ending at its point
        {0.5f, 2, false, 0, 0, 0},          // v = 1 is not more than 1
        {1.0f, 8, true, 4, 4, 4},           // pairs, each with both caps
        {0.5f, 8, true, 2, 2, 2},           // v = 4: pairs starting at 0 and 2
        {1.0f, 7, true, 3, 3, 3},           // the unpaired last point is not drawn
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows run through the same checks.
        SCOPED_TRACE(testing::Message()
                     << c.points << " points at " << c.value << (c.lineList ? " as a list" : ""));
        // The slider is shared by all rows, so each row sets everything it depends on.
        Slider().lineCaps = true;
        Slider().lineList = c.lineList;
        Slider().LineJoins = CurvedSliderUI::JoinType::Miter;
        Slider().SetPoints(Row(c.points));
        Slider().SetSliderValue(c.value);
        const Counts counts = Count(Mesh());
        EXPECT_EQ(counts.middles, c.middles);
        EXPECT_EQ(counts.starts, c.starts);
        EXPECT_EQ(counts.ends, c.ends);
    }
}

TEST_F(CurvedSliderTest, StraightSegmentsAreThickQuadsWithCapsHalfAThicknessLong) {
    Slider().SetLineThickness(4.0f);
    Slider().lineCaps = true;
    Slider().SetPoints({{0.0f, 0.0f}, {10.0f, 0.0f}});
    Slider().SetSliderValue(1.0f);
    const LineMesh mesh = Mesh();
    ASSERT_EQ(mesh.quads.size(), 3u); // start cap, segment, end cap; collinear pieces need no join
    const LineMesh::Quad& segment = mesh.quads[1];
    // The corners run from the start of the segment, below and then above the line, to its end,
    // above and then below. With a thickness of 4 they lie 2 away from the line.
    EXPECT_EQ(segment[0].position, (Vector2{0.0f, -2.0f}));
    EXPECT_EQ(segment[1].position, (Vector2{0.0f, 2.0f}));
    EXPECT_EQ(segment[2].position, (Vector2{10.0f, 2.0f}));
    EXPECT_EQ(segment[3].position, (Vector2{10.0f, -2.0f}));
    // The caps reach half the thickness beyond the ends: from 0 back to -2, and from 10 on to 12.
    EXPECT_EQ(mesh.quads[0][0].position, (Vector2{-2.0f, -2.0f}));
    EXPECT_EQ(mesh.quads[2][2].position, (Vector2{12.0f, 2.0f}));
}

TEST_F(CurvedSliderTest, RelativePointsScaleWithTheRectangleAroundItsPivot) {
    Slider().relativeSize = true;
    Slider().SetPoints({{0.0f, 0.5f}, {1.0f, 0.5f}});
    Slider().SetSliderValue(1.0f);
    const LineMesh mesh = Slider().PopulateMesh({200.0f, 100.0f}, {0.5f, 0.5f});
    ASSERT_EQ(mesh.quads.size(), 1u);
    // The point (0, 0.5) scales to (0, 50) in a rectangle of 200 by 100, and taking away the pivot
    // at (100, 50) gives (-100, 0). The default thickness of 2 then puts the corner 1 below that.
    EXPECT_EQ(mesh.quads[0][0].position, (Vector2{-100.0f, -1.0f}));
    EXPECT_EQ(mesh.quads[0][2].position, (Vector2{100.0f, 1.0f}));
}

TEST_F(CurvedSliderTest, RightAngleCornersMiterOrBevel) {
    Slider().SetLineThickness(2.0f);
    Slider().SetPoints({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}}); // a left turn
    Slider().SetSliderValue(1.0f);

    Slider().LineJoins = CurvedSliderUI::JoinType::Miter;
    LineMesh mesh = Mesh();
    ASSERT_EQ(mesh.quads.size(), 2u);
    // Half the thickness is 1, so the edges of both segments meet 1 to each side of the corner at
    // (10, 0). The two quads share these points, which leaves neither gap nor overlap.
    EXPECT_EQ(mesh.quads[0][2].position, (Vector2{9.0f, 1.0f}));   // inner corner
    EXPECT_EQ(mesh.quads[0][3].position, (Vector2{11.0f, -1.0f})); // outer corner
    EXPECT_EQ(mesh.quads[1][1].position, mesh.quads[0][2].position);
    EXPECT_EQ(mesh.quads[1][0].position, mesh.quads[0][3].position);

    Slider().LineJoins = CurvedSliderUI::JoinType::Bevel;
    mesh = Mesh();
    ASSERT_EQ(mesh.quads.size(), 3u); // the join fills the outer wedge
    // The join comes before the segments in the list, so with a bevel the indexes of the segments
    // move up by one.
    const LineMesh::Quad& join = mesh.quads[0];
    EXPECT_EQ(join[0].position, (Vector2{9.0f, 1.0f})); // inner edges still meet
    // The next two points are the outer corners that the segments would have without a miter, one
    // at the end of the first and one at the start of the second. The join spans the gap between
    // them.
    EXPECT_EQ(join[1].position, (Vector2{10.0f, -1.0f}));
    EXPECT_EQ(join[2].position, (Vector2{11.0f, 0.0f}));
}

TEST_F(CurvedSliderTest, SharpTurnsAndShortSegmentsFallBackToAPlainBevel) {
    Slider().LineJoins = CurvedSliderUI::JoinType::Miter;
    Slider().SetLineThickness(2.0f);
    Slider().SetSliderValue(1.0f);
    // Almost a U-turn: 10 degrees between the segments, below the miter limit.
    const float back = 10.0f * std::numbers::pi_v<float> / 180.0f;
    // The third point lies 20 from the corner, almost straight back: about (0.3, 3.5). A miter at
    // such a narrow angle would reach far past the corner.
    Slider().SetPoints(
        {{0.0f, 0.0f}, {20.0f, 0.0f}, {20.0f - 20.0f * std::cos(back), 20.0f * std::sin(back)}});
    LineMesh mesh = Mesh();
    // The third quad is the join, although Miter was asked for.
    ASSERT_EQ(mesh.quads.size(), 3u);
    EXPECT_EQ(mesh.quads[1][2].position, (Vector2{20.0f, 1.0f})) << "a plain bevel moves no corner";

    // A right angle on segments shorter than twice the miter distance.
    Slider().SetPoints({{0.0f, 0.0f}, {1.5f, 0.0f}, {1.5f, 1.5f}});
    mesh = Mesh();
    // At a right angle a thickness of 2 moves the corner by 1 along each segment. Twice that is 2,
    // more than the length of 1.5, so the miter is given up here too.
    EXPECT_EQ(mesh.quads.size(), 3u);
}

TEST_F(CurvedSliderTest, SeparateSegmentsAreDrawnWhenThereAreNoPoints) {
    Slider().SetSegments({Row(3), Row(2)});
    Slider().SetSliderValue(1.0f);
    // Each list is a line of its own: 2 segments from three points and 1 from two, with nothing
    // drawn between the lists.
    EXPECT_EQ(Count(Mesh()).middles, 3);
    Slider().SetPoints(Row(2));
    EXPECT_EQ(Count(Mesh()).middles, 1) << "points win over segments";
}

TEST_F(CurvedSliderTest, ChangesMarkTheLineForRedraw) {
    Slider().SetSliderValue(0.5f);
    EXPECT_TRUE(Slider().IsDirty());
    (void)Mesh();
    EXPECT_FALSE(Slider().IsDirty());
    Slider().SetSliderValue(7.0f);
    EXPECT_TRUE(Slider().IsDirty());
    // Values above the range are clamped, so 7 is stored as 1.
    EXPECT_EQ(Slider().SliderValue(), 1.0f);
    (void)Mesh();
    Slider().SetLineThickness(3.0f);
    EXPECT_TRUE(Slider().IsDirty());
}

TEST_F(CurvedSliderTest, MeshesPastTheVertexLimitAreLoggedAndDropped) {
    // Has to exist before the mesh is built, to catch the message logged while building.
    LogCapture log;
    Slider().SetPoints(Row(16002)); // 16001 quads, 64004 vertices
    Slider().SetSliderValue(1.0f);
    // A mesh that is too large is dropped as a whole and not cut down to the limit.
    EXPECT_TRUE(Mesh().quads.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Max Verticies size is 64000, current mesh verticies count is "
                                              "[64004] - Cannot Draw"));

    Slider().SetPoints(Row(16001)); // exactly 64000 vertices
    // The limit itself is still allowed: 16000 quads with 4 vertices each.
    EXPECT_EQ(Mesh().VertexCount(), 64000u);
}

// Seven control points make two cubic curves that share the fourth point. The mode is changed
// after the points are set and still takes effect, so smoothing happens while the mesh is built
// and the points stay as given.
TEST_F(CurvedSliderTest, BezierModesSmoothFourOrMorePointsOnly) {
    const std::vector<Vector2> controls = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}};
    Slider().SetPoints(controls);
    Slider().SetSliderValue(1.0f);
    Slider().bezierSegmentsPerCurve = 5;
    for (const auto mode : {CurvedSliderUI::BezierType::Quick, CurvedSliderUI::BezierType::Basic}) {
        Slider().BezierMode = mode;
        const Counts counts = Count(Mesh());
        EXPECT_EQ(counts.middles, 10) << "two curves of five steps";
        // The smoothed line bends between its steps, so it needs joins, which a straight row does
        // not.
        EXPECT_GT(counts.joins, 0);
    }
    Slider().BezierMode = CurvedSliderUI::BezierType::Basic;
    Slider().SetPoints({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_EQ(Count(Mesh()).middles, 2) << "three points stay as they are";
}

TEST(BezierPath, VariantsFollowTheSameCurvesThroughTheirEnds) {
    const std::vector<Vector2> controls = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}};
    BezierPath path;
    path.SetControlPoints(controls);
    path.SegmentsPerCurve = 8;
    const std::vector<Vector2> basic = path.GetDrawingPointsBasic();
    const std::vector<Vector2> quick = path.GetDrawingPointsQuick();
    // Two curves of 8 steps have 16 steps and 17 points, because the shared control point appears
    // only once.
    ASSERT_EQ(basic.size(), 17u);
    ASSERT_EQ(quick.size(), basic.size());
    for (size_t i = 0; i < basic.size(); ++i) {
        // The two variants compute the same curve in different ways, so they are compared with a
        // tolerance.
        EXPECT_NEAR(quick[i].x, basic[i].x, 1e-3f) << i;
        EXPECT_NEAR(quick[i].y, basic[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(basic[8], (Vector2{10, 0})); // the curves meet on the shared control point
    // At the middle of a cubic the controls weigh 1/8, 3/8, 3/8 and 1/8. With heights 0, 10, 10
    // and 0 that gives 3.75 + 3.75 = 7.5.
    EXPECT_NEAR(basic[4].y, 7.5f, 1e-4f);  // the first curve's middle

    const std::vector<Vector2> improved = path.GetDrawingPointsImproved();
    // This variant chooses its own number of points, so only the ends and a lower bound are
    // checked.
    EXPECT_EQ(improved.front(), controls.front());
    EXPECT_EQ(improved.back(), controls.back());
    EXPECT_GT(improved.size(), 8u);

    // A straight run of control points needs no points in between.
    path.SetControlPoints(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(path.GetDrawingPointsImproved().size(), 2u);
}

TEST(CableCurve, HangsBelowBothEndsWithTheGivenLength) {
    CableCurve cable({0.0f, 0.0f}, {10.0f, 2.0f});
    cable.slack = 3.0f;
    cable.steps = 200;
    const std::vector<Vector2> points = cable.Points();
    ASSERT_EQ(points.size(), 201u);
    EXPECT_EQ(points.front(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(points.back(), (Vector2{10.0f, 2.0f}));
    float length = 0.0f;
    // Starts at 0, the height of the lower end, so a result below -1 means that the cable hangs
    // below both ends.
    float lowest = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        length += Vector2::Distance(points[i - 1], points[i]);
        lowest = std::min(lowest, points[i].y);
    }
    // The straight distance is the root of 10 * 10 + 2 * 2, about 10.2, and the slack of 3 is
    // added to it. The sum over 200 short chords comes slightly below the true length of the
    // curve, hence the tolerance.
    EXPECT_NEAR(length, std::sqrt(104.0f) + 3.0f, 0.01f);
    EXPECT_LT(lowest, -1.0f);

    CableCurve taut({10.0f, 0.0f}, {0.0f, 0.0f});
    // Without slack the cable is a straight line in even steps, and the points keep the order of
    // the ends, here from right to left.
    taut.slack = 0.0f;
    taut.steps = 4;
    EXPECT_EQ(taut.Points(), (std::vector<Vector2>{{10, 0}, {7.5f, 0}, {5, 0}, {2.5f, 0}, {0, 0}}));
}

// Two points are enough for this mode, while the Bezier modes need four. The number of segments
// equals bezierSegmentsPerCurve.
TEST_F(CurvedSliderTest, CatenaryHangsTwoPoints) {
    Slider().BezierMode = CurvedSliderUI::BezierType::Catenary;
    Slider().resolution = 2.0f;
    Slider().bezierSegmentsPerCurve = 6;
    Slider().SetPoints({{0, 0}, {10, 0}});
    Slider().SetSliderValue(1.0f);
    EXPECT_EQ(Count(Mesh()).middles, 6);
}
