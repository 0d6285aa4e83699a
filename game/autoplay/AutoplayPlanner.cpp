#include "game/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>

using engine::math::Vector2Int;

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr int kUnreached = std::numeric_limits<int>::max();
// Seconds kept in hand when racing a fuse: the pig turns, and the blast takes the tile its centre is on.
constexpr float kFuseMargin = 0.3f;
constexpr int kStepCost = 10;
// Bombing through an obstacle takes a fuse and a detour: worth several steps round it.
constexpr int kSoftCost = 60;
constexpr std::array<Vector2Int, 4> kDirections{Vector2Int{0, 1}, Vector2Int{0, -1}, Vector2Int{-1, 0},
                                                Vector2Int{1, 0}};

int Chebyshev(Vector2Int a, Vector2Int b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool Walkable(const PlanGrid& grid, Vector2Int tile) {
    const PlanTile kind = grid.At(tile);
    return (kind == PlanTile::Free || kind == PlanTile::Breaking) &&
           (tile == grid.pig || !grid.HasBomb(tile));
}

// A table over the grid's tiles put back to its blank value where it was written since, so that the
// planner's work each frame follows what it touched, not the level's area.
template <class T> class TileTable {
public:
    void Reset(size_t size, T blank) {
        if (_values.size() != size || _blank != blank) {
            _values.assign(size, blank);
            _blank = blank;
            _written.clear();
            return;
        }
        for (const uint32_t index : _written) {
            _values[index] = blank;
        }
        _written.clear();
    }
    T operator[](size_t index) const { return _values[index]; }
    // Where it may differ from blank (each at least once).
    const std::vector<uint32_t>& Written() const { return _written; }
    // Only through here, so that Reset knows what to put back.
    T& Write(size_t index) {
        if (_values[index] == _blank) {
            _written.push_back(static_cast<uint32_t>(index));
        }
        return _values[index];
    }

private:
    std::vector<T> _values;
    std::vector<uint32_t> _written;
    T _blank{};
};

// Extra cost of standing on each tile: close to a dog, under a farmer's eyes.
void Penalties(const PlanGrid& grid, TileTable<int>& penalty) {
    penalty.Reset(grid.tiles.size(), 0);
    auto add = [&](Vector2Int tile, int amount) {
        if (grid.Inside(tile)) {
            penalty.Write(grid.Index(tile)) += amount;
        }
    };
    for (const PlanEnemy& enemy : grid.enemies) {
        if (enemy.harmless) {
            continue;
        }
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const Vector2Int tile = enemy.tile + Vector2Int{dx, dy};
                const int distance = Chebyshev(tile, enemy.tile);
                // The farmer hunts the pig down and bites harder than a dog wanders into it.
                add(tile, distance == 0 ? 40 : distance == 1 ? 12 : enemy.farmer ? 8 : 2);
            }
        }
        if (!enemy.farmer || enemy.look == Vector2Int{}) {
            continue;
        }
        for (int i = 1; i <= enemy.frontSight; ++i) {
            const Vector2Int tile = enemy.tile + enemy.look * i;
            add(tile, 12);
            if (grid.At(tile) != PlanTile::Free) {
                break;
            }
        }
        const Vector2Int left{-enemy.look.y, enemy.look.x};
        const Vector2Int right{enemy.look.y, -enemy.look.x};
        for (int j = 1; j <= enemy.sideSight; ++j) {
            const Vector2Int l = enemy.tile + left * j;
            const Vector2Int r = enemy.tile + right * j;
            add(l, 12);
            add(r, 12);
            if (grid.At(l) != PlanTile::Free || grid.At(r) != PlanTile::Free) {
                break;
            }
        }
    }
}

using OpenEntry = std::pair<int, size_t>;

struct Search {
    std::vector<int> cost;
    std::vector<int> steps;
    std::vector<int> parent;
    // Only for a search that goes as far as it is asked (Begin, Reach).
    std::vector<OpenEntry> open;
    std::vector<uint8_t> settled;
    // Tiles given a cost since Begin: all that the next Begin must put back.
    std::vector<uint32_t> reached;
};

// What a plan's searches write into; kept between plans so that a search allocates nothing.
struct Scratch {
    std::vector<OpenEntry> open;
    Search shelter;
    TileTable<float> danger;
    // What a bomb planted for the escape overwrote in `danger`, to put back.
    std::vector<std::pair<size_t, float>> escapeDanger;
    // Blasts: the one a plan weighs, the escape's inside it, the layout's, the bombs lying.
    std::vector<Vector2Int> blast;
    std::vector<Vector2Int> escapeBlast;
    std::vector<Vector2Int> layoutBlast;
    std::vector<std::vector<Vector2Int>> blasts;
    std::vector<float> goesOff;
};

struct NeverStop {
    bool operator()(Vector2Int /*tile*/) const { return false; }
};

// The open list is a min-heap on (cost, tile index), so ties go the same way whatever its storage.
constexpr std::greater<> kLater;

void Begin(const PlanGrid& grid, Vector2Int start, Search& search, std::vector<OpenEntry>& open) {
    const size_t size = grid.tiles.size();
    if (search.cost.size() == size) {
        const bool lazy = search.settled.size() == size;
        for (const uint32_t index : search.reached) {
            search.cost[index] = kUnreached;
            search.steps[index] = 0;
            search.parent[index] = -1;
            if (lazy) {
                search.settled[index] = 0;
            }
        }
    } else {
        search.cost.assign(size, kUnreached);
        search.steps.assign(size, 0);
        search.parent.assign(size, -1);
        search.settled.clear();
    }
    search.reached.clear();
    open.clear();
    if (grid.Inside(start)) {
        search.cost[grid.Index(start)] = 0;
        search.reached.push_back(static_cast<uint32_t>(grid.Index(start)));
        open.push_back({0, grid.Index(start)});
    }
}

// The next tile whose cost is final, taken off the open list; false once nothing is open.
bool Settle(Search& search, std::vector<OpenEntry>& open, OpenEntry& settled) {
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), kLater);
        settled = open.back();
        open.pop_back();
        if (settled.first == search.cost[settled.second]) {
            return true;
        }
    }
    return false;
}

template <class Enter, class Cost>
void ReachOn(const PlanGrid& grid, Search& search, std::vector<OpenEntry>& open, OpenEntry from,
             const Enter& enter, const Cost& cost) {
    const auto [reached, index] = from;
    const Vector2Int tile{static_cast<int>(index / static_cast<size_t>(grid.size.y)),
                          static_cast<int>(index % static_cast<size_t>(grid.size.y))};
    for (const Vector2Int direction : kDirections) {
        const Vector2Int next = tile + direction;
        if (!grid.Inside(next)) {
            continue;
        }
        const size_t nextIndex = grid.Index(next);
        const int steps = search.steps[index] + 1;
        if (!enter(next, steps)) {
            continue;
        }
        const int total = reached + cost(next);
        if (total < search.cost[nextIndex]) {
            if (search.cost[nextIndex] == kUnreached) {
                search.reached.push_back(static_cast<uint32_t>(nextIndex));
            }
            search.cost[nextIndex] = total;
            search.steps[nextIndex] = steps;
            search.parent[nextIndex] = static_cast<int>(index);
            open.push_back({total, nextIndex});
            std::push_heap(open.begin(), open.end(), kLater);
        }
    }
}

// Cheapest ways from `start` into `search`. `enter(tile, steps to it)` says whether a tile may be stepped
// on. The callables are template parameters: the planner runs several searches every frame.
template <class Enter, class Cost, class Stop = NeverStop>
void Explore(const PlanGrid& grid, Vector2Int start, const Enter& enter, const Cost& cost, Search& search,
             std::vector<OpenEntry>& open, const Stop& stop = {}) {
    Begin(grid, start, search, open);
    OpenEntry next;
    while (Settle(search, open, next)) {
        if (stop(Vector2Int{static_cast<int>(next.second / static_cast<size_t>(grid.size.y)),
                            static_cast<int>(next.second % static_cast<size_t>(grid.size.y))})) {
            break;
        }
        ReachOn(grid, search, open, next, enter, cost);
    }
}

// A search that goes only as far as it is asked: Reach runs it on until `tile` is settled or nothing is
// left open. Tiles settle in the order of a search run to its end, and a settled tile's cost and way
// (all of it settled before it) are final, so what it answers of settled tiles is the whole search's.
void BeginLazy(const PlanGrid& grid, Vector2Int start, Search& search) {
    Begin(grid, start, search, search.open);
    if (search.settled.size() != grid.tiles.size()) {
        search.settled.assign(grid.tiles.size(), 0);
    }
}

template <class Enter, class Cost>
void Reach(const PlanGrid& grid, Search& search, Vector2Int tile, const Enter& enter, const Cost& cost) {
    if (!grid.Inside(tile)) {
        return;
    }
    const size_t target = grid.Index(tile);
    OpenEntry next;
    while (search.settled[target] == 0 && Settle(search, search.open, next)) {
        search.settled[next.second] = 1;
        ReachOn(grid, search, search.open, next, enter, cost);
    }
}

// From the start to `goal`, both included; empty when it was not reached.
std::vector<Vector2Int> PathTo(const PlanGrid& grid, const Search& search, Vector2Int goal) {
    std::vector<Vector2Int> path;
    if (!grid.Inside(goal) || search.cost[grid.Index(goal)] == kUnreached) {
        return path;
    }
    for (int index = static_cast<int>(grid.Index(goal)); index >= 0;
         index = search.parent[static_cast<size_t>(index)]) {
        path.push_back({index / grid.size.y, index % grid.size.y});
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The cheapest of `goals` that the search reached, or none.
const Vector2Int* Cheapest(const PlanGrid& grid, const Search& search, const std::vector<Vector2Int>& goals) {
    const Vector2Int* best = nullptr;
    for (const Vector2Int& goal : goals) {
        if (grid.Inside(goal) && search.cost[grid.Index(goal)] != kUnreached &&
            (best == nullptr || search.cost[grid.Index(goal)] < search.cost[grid.Index(*best)])) {
            best = &goal;
        }
    }
    return best;
}

AutoplayDecision Step(const std::vector<Vector2Int>& path, Vector2Int pig, std::string_view intent) {
    return {path.size() > 1 ? path[1] : pig, false, intent, path};
}

void FillDanger(const PlanGrid& grid, TileTable<float>& danger, Scratch& scratch);
void BlastInto(const PlanGrid& grid, Vector2Int tile, int radius, std::vector<Vector2Int>& tiles);

// The bombs but their time left, which only the races against a fuse read: while every bomb has some
// finite time, the tiles in danger are the tiles their blasts reach.
bool SameBombs(const PlanGrid& a, const PlanGrid& b) {
    const auto sameBomb = [](const PlanBomb& x, const PlanBomb& y) {
        const bool sameTime =
            (std::isfinite(x.secondsLeft) && std::isfinite(y.secondsLeft)) || x.secondsLeft == y.secondsLeft;
        return x.tile == y.tile && x.radius == y.radius && sameTime;
    };
    return std::equal(a.bombs.begin(), a.bombs.end(), b.bombs.begin(), b.bombs.end(), sameBomb);
}

// Everything but the bombs' time left.
bool SameLayout(const PlanGrid& a, const PlanGrid& b) {
    return a.size == b.size && a.passageY == b.passageY && a.pig == b.pig && a.hasKey == b.hasKey &&
           a.bombReady == b.bombReady && a.bombRadius == b.bombRadius && a.fuseSeconds == b.fuseSeconds &&
           a.tilesPerSecond == b.tilesPerSecond && a.tiles == b.tiles && a.enemies == b.enemies &&
           a.keys == b.keys && a.hiddenKeys == b.hiddenKeys && SameBombs(a, b);
}

} // namespace

struct AutoplayPlanner::Memory::Kept {
    // The grid the searches below were made on.
    PlanGrid layout;
    bool valid = false;
    TileTable<int> penalty;
    TileTable<int> nextPenalty;
    // Tiles whose walking or digging differs between the layout kept and the new one.
    std::vector<uint32_t> changed;
    Search walk;
    Search dig;
    bool walked = false;
    bool dug = false;
    Scratch scratch;
    // The last decision, given again for the very same grid.
    PlanGrid lastGrid;
    AutoplayDecision lastDecision;
    bool decided = false;
};

AutoplayPlanner::Memory::Memory() : _kept(std::make_unique<Kept>()) {}
AutoplayPlanner::Memory::~Memory() = default;

namespace {

using Kept = AutoplayPlanner::Memory::Kept;

class Planner {
public:
    Planner(const PlanGrid& grid, Kept& kept) : _grid(grid), _danger(kept.scratch.danger), _kept(kept) {
        FillDanger(grid, _danger, _kept.scratch);
        if (!_kept.valid || !SameLayout(_kept.layout, grid)) {
            Relayout();
        }
    }

    AutoplayDecision Plan() {
        const Vector2Int pig = _grid.pig;
        if (_grid.hasKey && (pig == _grid.Passage() || pig.x >= _grid.size.x)) {
            return {{_grid.size.x, _grid.passageY}, false, "leave", {}};
        }
        if (!_grid.Inside(pig)) {
            return {pig, false, "off the grid", {}};
        }
        if (_danger[_grid.Index(pig)] < kNever) {
            return TakeCover();
        }
        AutoplayDecision decision = Advance();
        if (!decision.placeBomb) {
            BombEnemyInTheWay(decision);
        }
        return decision;
    }

private:
    // The walk and the dig searches settle tiles one by one and look only at the neighbours of what they
    // settled. While no tile that walks, digs or costs differently is settled or next to a settled one, a
    // search made afresh settles the same tiles in the same order with the same costs, so the kept one
    // goes on from where it stopped. Enemies moving elsewhere on a large level leave them alone.
    void Relayout() {
        const PlanGrid& old = _kept.layout;
        const bool sameStart = _kept.valid && old.size == _grid.size && old.pig == _grid.pig;
        Penalties(_grid, _kept.nextPenalty);
        if (sameStart && (_kept.walked || _kept.dug)) {
            std::vector<uint32_t>& changed = _kept.changed;
            changed.clear();
            for (const TileTable<int>* table : {&_kept.penalty, &_kept.nextPenalty}) {
                for (const uint32_t index : table->Written()) {
                    if (_kept.penalty[index] != _kept.nextPenalty[index]) {
                        changed.push_back(index);
                    }
                }
            }
            const bool sameTiles = old.tiles == _grid.tiles;
            if (!sameTiles) {
                for (size_t i = 0; i < _grid.tiles.size(); ++i) {
                    if (old.tiles[i] != _grid.tiles[i]) {
                        changed.push_back(static_cast<uint32_t>(i));
                    }
                }
            }
            // A bomb blocks its tile, and its blast is where the walk may not go (as far as it reaches
            // on the grid it lies on).
            if (!sameTiles || !SameBombs(old, _grid)) {
                for (const PlanGrid* grid : {&old, &_grid}) {
                    for (const PlanBomb& bomb : grid->bombs) {
                        BlastInto(*grid, bomb.tile, bomb.radius, _kept.scratch.layoutBlast);
                        for (const Vector2Int tile : _kept.scratch.layoutBlast) {
                            if (grid->Inside(tile)) {
                                changed.push_back(static_cast<uint32_t>(grid->Index(tile)));
                            }
                        }
                    }
                }
            }
            _kept.walked = _kept.walked && !NearSettled(_kept.walk, changed);
            _kept.dug = _kept.dug && !NearSettled(_kept.dig, changed);
        } else {
            _kept.walked = false;
            _kept.dug = false;
        }
        std::swap(_kept.penalty, _kept.nextPenalty);
        _kept.layout = _grid;
        _kept.valid = true;
    }

    // Whether any of `tiles` is settled in `search` or next to a tile that is.
    bool NearSettled(const Search& search, const std::vector<uint32_t>& tiles) const {
        for (const uint32_t index : tiles) {
            const Vector2Int tile{static_cast<int>(index / static_cast<uint32_t>(_grid.size.y)),
                                  static_cast<int>(index % static_cast<uint32_t>(_grid.size.y))};
            if (search.settled[index] != 0) {
                return true;
            }
            for (const Vector2Int direction : kDirections) {
                const Vector2Int next = tile + direction;
                if (_grid.Inside(next) && search.settled[_grid.Index(next)] != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes float infinity for out of range
    float Danger(Vector2Int tile) const { return _grid.Inside(tile) ? _danger[_grid.Index(tile)] : kNever; }
    int Cost(Vector2Int tile) const { return kStepCost + _kept.penalty[_grid.Index(tile)]; }
    bool InTime(int steps, float seconds) const {
        return static_cast<float>(steps) / std::max(_grid.tilesPerSecond, 0.01f) + kFuseMargin < seconds;
    }

    // The nearest tile no blast reaches, through tiles left before their blast comes.
    const Search& Shelter(Vector2Int from, const TileTable<float>& danger, Vector2Int& found) const {
        found = {-1, -1};
        auto enter = [&](Vector2Int tile, int steps) {
            const float hit = danger[_grid.Index(tile)];
            return Walkable(_grid, tile) && !(tile != from && _grid.HasBomb(tile)) &&
                   (hit == kNever || InTime(steps + 1, hit));
        };
        auto stop = [&](Vector2Int tile) {
            if (danger[_grid.Index(tile)] == kNever) {
                found = tile;
                return true;
            }
            return false;
        };
        Search& search = _kept.scratch.shelter;
        Explore(
            _grid, from, enter, [this](Vector2Int tile) { return Cost(tile); }, search, _kept.scratch.open,
            stop);
        return search;
    }

    AutoplayDecision TakeCover() const {
        Vector2Int shelter;
        const Search& search = Shelter(_grid.pig, _danger, shelter);
        if (_grid.Inside(shelter)) {
            return Step(PathTo(_grid, search, shelter), _grid.pig, "take cover");
        }
        // Too late to be sure: run for the nearest cover all the same, a hit beats standing in the blast.
        Vector2Int anyShelter{-1, -1};
        Search& late = _kept.scratch.shelter;
        Explore(
            _grid, _grid.pig, [this](Vector2Int tile, int) { return Walkable(_grid, tile); },
            [this](Vector2Int tile) { return Cost(tile); }, late, _kept.scratch.open,
            [&](Vector2Int tile) {
                if (Danger(tile) == kNever) {
                    anyShelter = tile;
                    return true;
                }
                return false;
            });
        if (!_grid.Inside(anyShelter)) {
            return {_grid.pig, false, "trapped", {}};
        }
        return Step(PathTo(_grid, late, anyShelter), _grid.pig, "run for cover");
    }

    // Steps from `from` to shelter if a bomb went off there now; -1 without one.
    int EscapeSteps(Vector2Int from) const {
        // The bomb's blast goes into the frame's danger for this one search and out again.
        std::vector<std::pair<size_t, float>>& overwritten = _kept.scratch.escapeDanger;
        overwritten.clear();
        const float fuse = std::min(_grid.fuseSeconds, Danger(from));
        BlastInto(_grid, from, _grid.bombRadius, _kept.scratch.escapeBlast);
        for (const Vector2Int tile : _kept.scratch.escapeBlast) {
            const size_t index = _grid.Index(tile);
            if (fuse < _danger[index]) {
                overwritten.emplace_back(index, _danger[index]);
                _danger.Write(index) = fuse;
            }
        }
        Vector2Int shelter;
        const Search& search = Shelter(from, _danger, shelter);
        for (auto it = overwritten.rbegin(); it != overwritten.rend(); ++it) {
            _danger.Write(it->first) = it->second;
        }
        if (!_grid.Inside(shelter)) {
            return -1;
        }
        const int steps = search.steps[_grid.Index(shelter)];
        return InTime(steps, fuse) ? steps : -1;
    }

    std::vector<Vector2Int> Goals() const {
        if (_grid.hasKey) {
            return {_grid.Passage()};
        }
        if (!_grid.keys.empty()) {
            return _grid.keys;
        }
        std::vector<Vector2Int> hidden;
        for (const Vector2Int tile : _grid.hiddenKeys) {
            if (_grid.At(tile) == PlanTile::Soft || _grid.At(tile) == PlanTile::Breaking) {
                hidden.push_back(tile);
            }
        }
        return hidden;
    }

    AutoplayDecision Advance() {
        const std::vector<Vector2Int> goals = Goals();
        if (goals.empty()) {
            return {_grid.pig, false, "no key left", {}};
        }
        for (const Vector2Int goal : goals) {
            ReachWalking(goal);
        }
        const Search& walk = _kept.walk;
        if (const Vector2Int* goal = Cheapest(_grid, walk, goals)) {
            _path = PathTo(_grid, walk, *goal);
            return Step(_path, _grid.pig, _grid.hasKey ? "to the exit" : "to the key");
        }
        // No open way: find the cheapest way that goes through destroyable obstacles, and clear the first.
        if (!_kept.dug) {
            BeginLazy(_grid, _grid.pig, _kept.dig);
            _kept.dug = true;
        }
        for (const Vector2Int goal : goals) {
            Reach(
                _grid, _kept.dig, goal,
                [this](Vector2Int tile, int) {
                    return _grid.At(tile) != PlanTile::Hard && (tile == _grid.pig || !_grid.HasBomb(tile));
                },
                [this](Vector2Int tile) {
                    return _grid.At(tile) == PlanTile::Soft ? kSoftCost : Cost(tile);
                });
        }
        const Search& dig = _kept.dig;
        const Vector2Int* goal = Cheapest(_grid, dig, goals);
        if (goal == nullptr) {
            return {_grid.pig, false, "stuck", {}};
        }
        const std::vector<Vector2Int> through = PathTo(_grid, dig, *goal);
        const auto wall = std::find_if(through.begin(), through.end(),
                                       [this](Vector2Int tile) { return _grid.At(tile) != PlanTile::Free; });
        if (wall == through.end() || _grid.At(*wall) == PlanTile::Breaking || Danger(*wall) < kNever) {
            return {_grid.pig, false, "wait for the blast", {}};
        }
        return ClearObstacle(*wall, walk);
    }

    bool WalksOnto(Vector2Int tile) const { return Walkable(_grid, tile) && Danger(tile) == kNever; }

    // The walk to the key or the bomb spot, as far as `tile`. A tile it may not step on is never
    // reached: asking for one would run the search to its end for nothing.
    void ReachWalking(Vector2Int tile) {
        if (!_kept.walked) {
            BeginLazy(_grid, _grid.pig, _kept.walk);
            _kept.walked = true;
        }
        if (tile != _grid.pig && !WalksOnto(tile)) {
            return;
        }
        Reach(
            _grid, _kept.walk, tile, [this](Vector2Int next, int) { return WalksOnto(next); },
            [this](Vector2Int next) { return Cost(next); });
    }

    // The bomb spot in line with the obstacle that is cheapest to reach and leave.
    AutoplayDecision ClearObstacle(Vector2Int obstacle, const Search& walk) {
        Vector2Int best{-1, -1};
        int bestScore = kUnreached;
        for (const Vector2Int direction : kDirections) {
            for (int d = 1; d < _grid.bombRadius; ++d) {
                const Vector2Int spot = obstacle + direction * d;
                ReachWalking(spot);
                if (!_grid.Inside(spot) || walk.cost[_grid.Index(spot)] == kUnreached) {
                    if (_grid.At(spot) != PlanTile::Free) {
                        break;
                    }
                    continue;
                }
                std::vector<Vector2Int>& blast = _kept.scratch.blast;
                BlastInto(_grid, spot, _grid.bombRadius, blast);
                if (std::find(blast.begin(), blast.end(), obstacle) == blast.end()) {
                    continue;
                }
                const int escape = EscapeSteps(spot);
                if (escape < 0) {
                    continue;
                }
                const int score = walk.cost[_grid.Index(spot)] + escape * kStepCost;
                if (score < bestScore) {
                    bestScore = score;
                    best = spot;
                }
            }
        }
        if (!_grid.Inside(best)) {
            return {_grid.pig, false, "stuck", {}};
        }
        if (best == _grid.pig) {
            if (_grid.bombReady && !_grid.HasBomb(_grid.pig)) {
                return {_grid.pig, true, "plant", {}};
            }
            return {_grid.pig, false, "wait for a bomb", {}};
        }
        _path = PathTo(_grid, walk, best);
        return Step(_path, _grid.pig, "to the bomb spot");
    }

    // A biter next to the pig or its next tile, inside the reach of a bomb planted here, gets one.
    void BombEnemyInTheWay(AutoplayDecision& decision) const {
        if (!_grid.bombReady || _grid.HasBomb(_grid.pig)) {
            return;
        }
        std::vector<Vector2Int>& blast = _kept.scratch.blast;
        BlastInto(_grid, _grid.pig, _grid.bombRadius, blast);
        for (const PlanEnemy& enemy : _grid.enemies) {
            if (enemy.harmless || std::find(blast.begin(), blast.end(), enemy.tile) == blast.end()) {
                continue;
            }
            const int reach = enemy.farmer ? 2 : 1;
            if (Chebyshev(enemy.tile, _grid.pig) > reach && Chebyshev(enemy.tile, decision.target) > reach) {
                continue;
            }
            if (EscapeSteps(_grid.pig) >= 0) {
                decision = {_grid.pig, true, "bomb an enemy", {}};
                return;
            }
        }
    }

    const PlanGrid& _grid;
    TileTable<float>& _danger;
    Kept& _kept;
    std::vector<Vector2Int> _path;
};

} // namespace

std::vector<Vector2Int> AutoplayPlanner::Blast(const PlanGrid& grid, Vector2Int tile, int radius) {
    std::vector<Vector2Int> tiles;
    BlastInto(grid, tile, radius, tiles);
    return tiles;
}

namespace {

void BlastInto(const PlanGrid& grid, Vector2Int tile, int radius, std::vector<Vector2Int>& tiles) {
    tiles.assign(1, tile);
    for (const Vector2Int direction : kDirections) {
        for (int d = 1; d < radius; ++d) {
            const Vector2Int next = tile + direction * d;
            if (!grid.Inside(next)) {
                break;
            }
            tiles.push_back(next);
            if (grid.At(next) != PlanTile::Free) {
                break;
            }
        }
    }
}

} // namespace

std::vector<float> AutoplayPlanner::Danger(const PlanGrid& grid) {
    TileTable<float> danger;
    Scratch scratch;
    FillDanger(grid, danger, scratch);
    std::vector<float> values(grid.tiles.size());
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = danger[i];
    }
    return values;
}

namespace {

void FillDanger(const PlanGrid& grid, TileTable<float>& danger, Scratch& scratch) {
    danger.Reset(grid.tiles.size(), kNever);
    std::vector<float>& goesOff = scratch.goesOff;
    std::vector<std::vector<Vector2Int>>& blasts = scratch.blasts;
    goesOff.clear();
    if (blasts.size() < grid.bombs.size()) {
        blasts.resize(grid.bombs.size());
    }
    for (size_t i = 0; i < grid.bombs.size(); ++i) {
        goesOff.push_back(grid.bombs[i].secondsLeft);
        BlastInto(grid, grid.bombs[i].tile, grid.bombs[i].radius, blasts[i]);
    }
    // A bomb caught in another's blast goes with it; a chain is never longer than the bombs lying.
    for (size_t round = 0; round < grid.bombs.size(); ++round) {
        for (size_t i = 0; i < grid.bombs.size(); ++i) {
            for (size_t j = 0; j < grid.bombs.size(); ++j) {
                if (i != j &&
                    std::find(blasts[i].begin(), blasts[i].end(), grid.bombs[j].tile) != blasts[i].end()) {
                    goesOff[j] = std::min(goesOff[j], goesOff[i]);
                }
            }
        }
    }
    for (size_t i = 0; i < grid.bombs.size(); ++i) {
        for (const Vector2Int tile : blasts[i]) {
            if (grid.Inside(tile) && goesOff[i] < danger[grid.Index(tile)]) {
                danger.Write(grid.Index(tile)) = goesOff[i];
            }
        }
    }
}

} // namespace

AutoplayDecision AutoplayPlanner::Plan(const PlanGrid& grid) {
    Kept kept;
    return Planner(grid, kept).Plan();
}

const AutoplayDecision& AutoplayPlanner::Plan(const PlanGrid& grid, Memory& memory) {
    Kept& kept = *memory._kept;
    if (kept.decided && kept.lastGrid == grid) {
        return kept.lastDecision;
    }
    kept.lastDecision = Planner(grid, kept).Plan();
    kept.decided = true;
    kept.lastGrid = grid;
    return kept.lastDecision;
}
