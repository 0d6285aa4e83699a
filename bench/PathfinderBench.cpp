// Cost of the enemies' searches over a level grid: a shortest path from corner to corner and the list
// of reachable tiles, on a 15 x 9 level with its stone lattice and on an open 200 x 200 grid. Each runs
// beside a bare breadth-first search over plain arrays in the same neighbour order; `x_reference` is
// how many times the bare search's time the grid's search takes (goal: at most 1.3).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/VectorUtility.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::math::Vector2Int;

// The shape handed to both the grid under test and the bare search, so that the two work on the
// same tiles.
struct Board {
    int width;
    int height;
    bool lattice; // stones on every second tile from (1, 1), as the levels' lattices stand
};

// The benchmarks' Arg is an index into this array, so a new board also needs an Arg on both
// registrations below. Board 0 has stones at x = 1, 3, ..., 13 and y = 1, 3, 5, 7, which is 28
// stones on 135 tiles; the even rows and columns stay open, so no free tile is cut off.
constexpr Board kBoards[] = {{15, 9, true}, {200, 200, false}};

// The one rule for where stones stand: BenchLevel and ReferenceSearch both ask it, and the ratio
// means something only while they agree. On a lattice (1, 1) is a stone, (1, 2) and (2, 2) are
// free.
bool IsStone(const Board& board, int x, int y) {
    return board.lattice && x % 2 == 1 && y % 2 == 1;
}

// A level object with its grid and stones, alive for one benchmark.
class BenchLevel {
public:
    // The engine member is constructed before this body runs, so it exists by the time the level
    // object and its stones are created.
    explicit BenchLevel(const Board& board) : _board(board) {
        auto& object = engine::core::GameObject::Create("Level");
        object.AddComponent<engine::physics::EdgeCollider2D>();
        grid = &object.AddComponent<GridManager>();
        GridConfig config;
        // The corners lie exactly one unit apart per tile: a 15 x 9 board spans x from 0 to 15
        // with its upper edge at y = 9.
        config.gridLeftUpperCorner = {0.0f, static_cast<float>(board.height), 0.0f};
        config.gridRightUpperCorner = {static_cast<float>(board.width), static_cast<float>(board.height),
                                       0.0f};
        config.gridSize = {board.width, board.height};
        grid->Init(config);
        for (int x = 0; x < board.width; ++x) {
            for (int y = 0; y < board.height; ++y) {
                if (IsStone(board, x, y)) {
                    auto& stone = engine::core::GameObject::Create("stone", &object);
                    stone.AddComponent<Obstacle>();
                    grid->AddObjectToGrid({x, y}, &stone);
                }
            }
        }
    }

    // The corner opposite (0, 0), (14, 8) on the small board. Odd sizes make both coordinates
    // even, so the lattice never puts a stone on the goal; a lattice board of even size would.
    Vector2Int Far() const { return {_board.width - 1, _board.height - 1}; }

    engine::core::Engine engine;
    // Set once by the constructor to the component it adds; nothing here deletes it.
    GridManager* grid = nullptr;

private:
    Board _board;
};

// The bare search: a blocked flag per tile, a visited flag and a back step, nothing else.
class ReferenceSearch {
public:
    // _height must be set before the body runs, because Index multiplies by it.
    explicit ReferenceSearch(const Board& board)
        : _width(board.width), _height(board.height),
          _blocked(static_cast<size_t>(board.width) * static_cast<size_t>(board.height)) {
        for (int x = 0; x < board.width; ++x) {
            for (int y = 0; y < board.height; ++y) {
                _blocked[Index(x, y)] = IsStone(board, x, y) ? 1 : 0;
            }
        }
    }

    // Searches ring by ring: `frontier` holds the tiles at one distance, `next` those one step
    // further, so the first arrival at `to` is by a shortest path. Returns the tiles on it with
    // both ends counted, or 0 if there is none. From (0, 0) to (14, 8) that is 22 steps and so 23
    // tiles. The start counts as visited, so a search from a tile to itself also gives 0.
    size_t FindPath(Vector2Int from, Vector2Int to) {
        std::vector<uint8_t> visited(_blocked.size(), 0);
        std::vector<uint8_t> cameFrom(_blocked.size(), 0);
        visited[Index(from.x, from.y)] = 1;
        std::vector<Vector2Int> frontier{from};
        std::vector<Vector2Int> next;
        while (!frontier.empty()) {
            next.clear();
            for (const Vector2Int tile : frontier) {
                for (uint8_t d = 0; d < 4; ++d) {
                    const Vector2Int n = tile + VectorUtility::Directions[d];
                    // Tested before Index, which does not check: on the 15 x 9 board (0, 9) would
                    // give 9, the index of (1, 0).
                    if (n.x < 0 || n.y < 0 || n.x >= _width || n.y >= _height) {
                        continue;
                    }
                    const size_t i = Index(n.x, n.y);
                    if (_blocked[i] != 0 || visited[i] != 0) {
                        continue;
                    }
                    // Marked when queued rather than when expanded, or two neighbours in the same
                    // ring would both queue the tile.
                    visited[i] = 1;
                    cameFrom[i] = d;
                    if (n == to) {
                        return Walk(cameFrom, from, to);
                    }
                    next.push_back(n);
                }
            }
            // Swapping keeps both buffers' capacity for the following rings; the old frontier is
            // cleared at the top of the loop.
            std::swap(frontier, next);
        }
        return 0;
    }

    // The same flood without a goal or back steps. The start is not in the result: the small board
    // gives 135 - 28 - 1 = 106 tiles, the open one 39,999.
    size_t Reachable(Vector2Int from) {
        std::vector<uint8_t> visited(_blocked.size(), 0);
        std::vector<Vector2Int> result;
        visited[Index(from.x, from.y)] = 1;
        std::vector<Vector2Int> frontier{from};
        std::vector<Vector2Int> next;
        while (!frontier.empty()) {
            next.clear();
            for (const Vector2Int tile : frontier) {
                for (const Vector2Int step : VectorUtility::Directions) {
                    const Vector2Int n = tile + step;
                    if (n.x < 0 || n.y < 0 || n.x >= _width || n.y >= _height) {
                        continue;
                    }
                    const size_t i = Index(n.x, n.y);
                    if (_blocked[i] != 0 || visited[i] != 0) {
                        continue;
                    }
                    visited[i] = 1;
                    next.push_back(n);
                    result.push_back(n);
                }
            }
            std::swap(frontier, next);
        }
        return result.size();
    }

private:
    // Tiles of one column lie next to each other: with a height of 9, (2, 3) is 2 * 9 + 3 = 21.
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
    }

    // Undoes the recorded steps from `to` back to `from`. The loop ends only at `from`, so call it
    // only once the search has reached `to`.
    size_t Walk(const std::vector<uint8_t>& cameFrom, Vector2Int from, Vector2Int to) const {
        std::vector<Vector2Int> path;
        for (Vector2Int at = to;; at = at - VectorUtility::Directions[cameFrom[Index(at.x, at.y)]]) {
            path.push_back(at);
            if (at == from) {
                break;
            }
        }
        return path.size();
    }

    int _width;
    int _height;
    std::vector<uint8_t> _blocked;
};

void SetLabel(benchmark::State& state, const Board& board) {
    state.SetLabel(std::to_string(board.width) + "x" + std::to_string(board.height) +
                   (board.lattice ? " lattice" : " open") + "; goal x_reference <= 1.3");
}

// Each iteration times the grid's search and the bare one back to back, so that both see the same
// machine; the counter is their ratio.
template <class Search, class Reference>
void Compare(benchmark::State& state, const Board& board, Search&& search, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    // Totals over all iterations, so the counter is a ratio of sums and a single slow pass weighs
    // little.
    Clock::duration game{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        search();
        // One reading ends the first search and starts the second, leaving no untimed gap between
        // them.
        const auto middle = Clock::now();
        reference();
        const auto end = Clock::now();
        game += middle - start;
        bare += end - middle;
        // Only the grid's search counts as the benchmark's time; the bare one shows up in the
        // counter alone.
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    // The floor keeps the division finite should the clock measure no time at all for the bare
    // search.
    state.counters["x_reference"] = std::chrono::duration<double>(game).count() /
                                    std::max(std::chrono::duration<double>(bare).count(), 1e-12);
    SetLabel(state, board);
}

void FindPath(benchmark::State& state) {
    // The level and the bare search's flags are built before Compare, so neither is in the
    // timings.
    const Board& board = kBoards[state.range(0)];
    BenchLevel level(board);
    ReferenceSearch bare(board);
    Compare(
        state, board,
        [&] {
            auto path = Pathfinder::FindPath({0, 0}, level.Far(), *level.grid, 1000);
            benchmark::DoNotOptimize(path);
        },
        [&] {
            benchmark::DoNotOptimize(bare.FindPath({0, 0}, level.Far()));
        });
}

void GetAvailablePoints(benchmark::State& state) {
    const Board& board = kBoards[state.range(0)];
    BenchLevel level(board);
    ReferenceSearch bare(board);
    Compare(
        state, board,
        [&] {
            auto points = Pathfinder::GetAvailablePoints({0, 0}, *level.grid, 0, 1000);
            benchmark::DoNotOptimize(points);
        },
        [&] {
            benchmark::DoNotOptimize(bare.Reachable({0, 0}));
        });
}

} // namespace

// UseManualTime goes with Compare's SetIterationTime: without it the reported time would take in
// the bare search too.
BENCHMARK(FindPath)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GetAvailablePoints)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
