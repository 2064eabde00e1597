#include "train_search/new_gear_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "train_search/ratio_window.h"

namespace train_search {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Every choice of `size` change gears from `gears[from...]` onto `choice`, each tooth count at
// most as often as held.
void addChoices(const std::vector<lathe::GearCount>& gears, int size, std::size_t from,
                const SideChoice& choice, std::vector<SideChoice>& choices) {
    if (choice.size == size) {
        choices.push_back(choice);
        return;
    }
    for (std::size_t g = from; g < gears.size(); ++g) {
        const auto taken =
            std::count(choice.teeth.begin(), choice.teeth.begin() + choice.size, gears[g].teeth);
        if (taken >= gears[g].count)
            continue;
        SideChoice next = choice;
        next.teeth[static_cast<std::size_t>(next.size++)] = gears[g].teeth;
        next.product *= gears[g].teeth;
        addChoices(gears, size, g, next, choices);
    }
}

// The choices of `size` change gears of `space`, each with every gear of `apart` (A or the fixed
// lead-screw gear) when that place takes no change gear, ascending by value.
SideList sideList(const SearchSpace& space, int size, std::optional<std::span<const int>> apart) {
    std::vector<SideChoice> counted;
    addChoices(space.gears, size, 0, SideChoice{}, counted);
    SideList list;
    for (SideChoice choice : counted) {
        if (!apart) {
            list.choices.push_back(choice);
            continue;
        }
        for (const int teeth : *apart) {
            SideChoice with = choice;
            with.uncounted = teeth;
            with.product *= teeth;
            list.choices.push_back(with);
        }
    }
    for (SideChoice& choice : list.choices)
        choice.value = static_cast<double>(choice.product);
    std::ranges::sort(list.choices, {}, &SideChoice::value);
    for (const SideChoice& choice : list.choices)
        list.values.push_back(choice.value);
    return list;
}

// How many change gears of a shape drive (A among them where it is a change gear), are driven
// (the lead-screw gear among them unless fixed) and idle.
struct ShapeCounts {
    int drivers = 0;
    int driven = 0;
    int idlers = 0;
};

ShapeCounts countsOf(const ShapeHalves& shape, const SearchSpace& space) {
    ShapeCounts counts;
    for (const HalfPattern* half : {&shape.front, &shape.back})
        for (int i = 0; i < half->size; ++i) {
            switch (half->roles[static_cast<std::size_t>(i)]) {
            case Role::Spindle:
                counts.drivers += space.spindleFromChangeGears ? 1 : 0;
                break;
            case Role::Driver:
                ++counts.drivers;
                break;
            case Role::Driven:
                ++counts.driven;
                break;
            case Role::Idler:
                ++counts.idlers;
                break;
            case Role::LeadScrew:
                counts.driven += space.fixedLeadScrewGear ? 0 : 1;
                break;
            }
        }
    return counts;
}

// How a new gear in `role` moves the lead: with its teeth (1), against them (-1), not at all.
int exponentOf(Role role) {
    return role == Role::Driver ? 1 : role == Role::Driven ? -1 : 0;
}

// The tooth counts t from `lowest` to `highest` for which ratio · t^exponent may lie in
// [low, high] (doubles, a little wide), as a first and a last.
std::pair<int, int> teethFor(double ratio, int exponent, double low, double high, int lowest,
                             int highest) {
    double first = lowest;
    double last = highest;
    if (exponent > 0) {
        first = std::max(first, low / ratio);
        last = std::min(last, high / ratio);
    } else if (exponent < 0) {
        first = std::max(first, ratio / high);
        last = std::min(last, low > 0 ? ratio / low : kEndless);
    } else if (ratio < low || ratio > high) {
        return {1, 0};
    }
    if (first > last)
        return {1, 0};
    return {static_cast<int>(std::ceil(first)), static_cast<int>(std::floor(last))};
}

// A new gear in its role.
struct Opening {
    int teeth = 0;
    Role role = Role::Driver;
};

} // namespace

// One question: its windows, its range, what it has found so far.
struct NewGearSearch::Search {
    std::vector<Window> windows;
    int lowest = 0;
    int highest = 0;
    const Admit* admit = nullptr;
    // By the lower new tooth count (a single gear's row is the first), the higher one.
    std::vector<std::vector<bool>> found;

    // Where the answer of the new gears of `openings` is kept: a row and a column.
    std::pair<std::size_t, std::size_t> cellOf(std::span<const Opening> openings) const {
        const int first = std::min(openings.front().teeth, openings.back().teeth);
        const int second = std::max(openings.front().teeth, openings.back().teeth);
        return {static_cast<std::size_t>(openings.size() == 1 ? 0 : first - lowest),
                static_cast<std::size_t>(second - lowest)};
    }
    bool isFound(std::span<const Opening> openings) const {
        const auto [row, column] = cellOf(openings);
        return !found[row].empty() && found[row][column];
    }
    void setFound(std::span<const Opening> openings) {
        const auto [row, column] = cellOf(openings);
        found[row].resize(static_cast<std::size_t>(highest - lowest + 1));
        found[row][column] = true;
    }
    bool isFound(int first, int second) const {
        const std::vector<bool>& row = found[static_cast<std::size_t>(first - lowest)];
        return !row.empty() && row[static_cast<std::size_t>(second - lowest)];
    }
};

namespace {

// Whether the gears on hand and the new ones of `openings` hold `used` (change gears, any order)
// and the train takes every new gear.
bool holdsEvery(const SearchSpace& space, std::span<const int> used,
                std::span<const Opening> openings) {
    auto held = [&](int teeth) {
        return countOf(space, teeth) +
               static_cast<int>(std::ranges::count(openings, teeth, &Opening::teeth));
    };
    for (const int teeth : used)
        if (std::ranges::count(used, teeth) > held(teeth))
            return false;
    return std::ranges::all_of(openings, [&](const Opening& opening) {
        return std::ranges::count(used, opening.teeth) == held(opening.teeth);
    });
}

// The train of `shape` with its drivers and driven gears in the given orders.
lathe::GearTrain trainOf(const ShapeHalves& shape, const SideChoice& driverSide,
                         const SideChoice& drivenSide, std::span<const int> drivers,
                         std::span<const int> driven, int idler) {
    lathe::GearTrain train;
    std::size_t driver = 0;
    std::size_t drivenGear = 0;
    for (const HalfPattern* half : {&shape.front, &shape.back})
        for (int i = 0; i < half->size; ++i) {
            switch (half->roles[static_cast<std::size_t>(i)]) {
            case Role::Spindle:
                train.spindleGear =
                    driverSide.uncounted != 0 ? driverSide.uncounted : drivers[driver++];
                break;
            case Role::Idler:
                train.studs.push_back({idler, idler, true});
                break;
            case Role::Driven:
                train.studs.push_back({driven[drivenGear++], 0, false});
                break;
            case Role::Driver:
                train.studs.back().driver = drivers[driver++];
                break;
            case Role::LeadScrew:
                train.leadScrewGear =
                    drivenSide.uncounted != 0 ? drivenSide.uncounted : driven[drivenGear++];
                break;
            }
        }
    return train;
}

// `side` with a change gear of `teeth` more, its gears still ascending.
void insertGear(SideChoice& side, int teeth) {
    auto place = static_cast<std::size_t>(side.size++);
    for (; place > 0 && side.teeth[place - 1] > teeth; --place)
        side.teeth[place] = side.teeth[place - 1];
    side.teeth[place] = teeth;
}

// Whether `admit` takes a train of `shape` of the gears of `driverSide`, `drivenSide` and
// `openings` (with an idler on hand where the shape has one and no new gear takes it) that is
// mountable and needs every new gear: it is asked about each order of them until it takes one.
bool takesATrain(const SearchSpace& space, const ShapeHalves& shape, const SideChoice& driverSide,
                 const SideChoice& drivenSide, std::span<const Opening> openings,
                 const NewGearSearch::Admit& admit) {
    SideChoice drivers = driverSide;
    SideChoice driven = drivenSide;
    std::optional<int> newIdler;
    for (const Opening& opening : openings) {
        if (opening.role == Role::Driver)
            insertGear(drivers, opening.teeth);
        else if (opening.role == Role::Driven)
            insertGear(driven, opening.teeth);
        else
            newIdler = opening.teeth;
    }
    const std::span driverTeeth(drivers.teeth.data(), static_cast<std::size_t>(drivers.size));
    const std::span drivenTeeth(driven.teeth.data(), static_cast<std::size_t>(driven.size));
    auto askWith = [&](int idler) {
        std::array<int, 7> used{};
        std::size_t size = 0;
        for (const int teeth : driverTeeth)
            used[size++] = teeth;
        for (const int teeth : drivenTeeth)
            used[size++] = teeth;
        if (idler != 0)
            used[size++] = idler;
        if (!holdsEvery(space, std::span(used.data(), size), openings))
            return false;
        // Every order of the drivers over their places and of the driven gears over theirs.
        do {
            do {
                if (!admit ||
                    admit(trainOf(shape, driverSide, drivenSide, driverTeeth, drivenTeeth, idler)))
                    return true;
            } while (std::next_permutation(drivenTeeth.begin(), drivenTeeth.end()));
        } while (std::next_permutation(driverTeeth.begin(), driverTeeth.end()));
        return false;
    };
    if (countsOf(shape, space).idlers == 0)
        return askWith(0);
    if (newIdler)
        return askWith(*newIdler);
    return std::ranges::any_of(space.gears,
                               [&](const lathe::GearCount& gear) { return askWith(gear.teeth); });
}

} // namespace

NewGearSearch::NewGearSearch(const SearchSpace& space)
    : m_space(&space), m_shapes(shapesFor(space.studs)) {
    ShapeCounts most;
    for (const ShapeHalves& shape : m_shapes) {
        const ShapeCounts counts = countsOf(shape, space);
        most.drivers = std::max(most.drivers, counts.drivers);
        most.driven = std::max(most.driven, counts.driven);
    }
    std::optional<std::span<const int>> spindleApart;
    if (!space.spindleFromChangeGears)
        spindleApart = std::span(space.spindleGears);
    std::optional<std::span<const int>> leadScrewApart;
    if (space.fixedLeadScrewGear)
        leadScrewApart = std::span(&*space.fixedLeadScrewGear, 1);
    for (int size = 0; size <= most.drivers; ++size)
        m_drivers.push_back(sideList(space, size, spindleApart));
    for (int size = 0; size <= most.driven; ++size)
        m_driven.push_back(sideList(space, size, leadScrewApart));
}

void NewGearSearch::find(Search& search, const ShapeHalves& shape,
                         std::span<const Role> roles) const {
    const auto newOf = [&](Role role) { return static_cast<int>(std::ranges::count(roles, role)); };
    const ShapeCounts counts = countsOf(shape, *m_space);
    if (newOf(Role::Driver) > counts.drivers || newOf(Role::Driven) > counts.driven ||
        newOf(Role::Idler) > counts.idlers)
        return;
    // The new gears together scale the ratio of the others by `least` to `most`.
    double least = 1;
    double most = 1;
    for (const Role role : roles) {
        const int exponent = exponentOf(role);
        least *= exponent > 0 ? search.lowest : exponent < 0 ? 1.0 / search.highest : 1;
        most *= exponent > 0 ? search.highest : exponent < 0 ? 1.0 / search.lowest : 1;
    }
    const SideList& driverSides =
        m_drivers[static_cast<std::size_t>(counts.drivers - newOf(Role::Driver))];
    const SideList& drivenSides =
        m_driven[static_cast<std::size_t>(counts.driven - newOf(Role::Driven))];
    for (const Window& window : search.windows) {
        const double low = window.lowApprox;
        const double high = window.highApprox;
        // Tries the new gears of `openings` with the other gears of a driver and a driven
        // side, unless a train of those tooth counts is found already.
        auto tryOpenings = [&](const SideChoice& driverSide, const SideChoice& drivenSide,
                               std::span<const Opening> openings) {
            if (search.isFound(openings))
                return;
            std::int64_t num = driverSide.product;
            std::int64_t den = drivenSide.product;
            for (const Opening& opening : openings) {
                num *= opening.role == Role::Driver ? opening.teeth : 1;
                den *= opening.role == Role::Driven ? opening.teeth : 1;
            }
            if (!window.holds(num, den))
                return;
            if (takesATrain(*m_space, shape, driverSide, drivenSide, openings, *search.admit))
                search.setFound(openings);
        };
        for (const SideChoice& driverSide : driverSides.choices) {
            // The driven sides whose ratio to this driver side some new gears bring within
            // the window.
            const auto begin =
                std::ranges::lower_bound(drivenSides.values, driverSide.value * least / high);
            const double lastDriven = low > 0 ? driverSide.value * most / low : kEndless;
            for (auto d = begin; d != drivenSides.values.end() && *d <= lastDriven; ++d) {
                const SideChoice& drivenSide =
                    drivenSides.choices[static_cast<std::size_t>(d - drivenSides.values.begin())];
                const double ratio = driverSide.value / drivenSide.value;
                const int exponent = exponentOf(roles[0]);
                if (roles.size() == 1) {
                    const auto [first, last] =
                        teethFor(ratio, exponent, low, high, search.lowest, search.highest);
                    for (int teeth = first; teeth <= last; ++teeth) {
                        const Opening openings[] = {{teeth, roles[0]}};
                        tryOpenings(driverSide, drivenSide, openings);
                    }
                    continue;
                }
                // The first new gear by the reach of the second, then the second for each.
                const int secondExponent = exponentOf(roles[1]);
                const double secondLeast = secondExponent > 0   ? search.lowest
                                           : secondExponent < 0 ? 1.0 / search.highest
                                                                : 1;
                const double secondMost = secondExponent > 0   ? search.highest
                                          : secondExponent < 0 ? 1.0 / search.lowest
                                                               : 1;
                const auto [first, last] =
                    teethFor(ratio, exponent, low / secondMost, high / secondLeast, search.lowest,
                             search.highest);
                for (int teeth = first; teeth <= last; ++teeth) {
                    const double withFirst = exponent > 0   ? ratio * teeth
                                             : exponent < 0 ? ratio / teeth
                                                            : ratio;
                    // Two new gears of one role are one choice in either order.
                    const auto [secondFirst, secondLast] =
                        teethFor(withFirst, secondExponent, low, high,
                                 roles[0] == roles[1] ? teeth : search.lowest, search.highest);
                    for (int second = secondFirst; second <= secondLast; ++second) {
                        const Opening openings[] = {{teeth, roles[0]}, {second, roles[1]}};
                        tryOpenings(driverSide, drivenSide, openings);
                    }
                }
            }
        }
    }
}

NewGearSearch::Search NewGearSearch::run(const mpq_class& lead, const mpq_class& tolerance,
                                         int lowest, int highest, const Admit& admit,
                                         const std::vector<std::vector<Role>>& roleSets) const {
    mpq_class target = lead;
    target.canonicalize();
    Search search{windowsOf(*m_space, target, tolerance), lowest, highest, &admit, {}};
    search.found.resize(
        roleSets.front().size() == 1 ? 1 : static_cast<std::size_t>(highest - lowest + 1));
    // Shapes of fewer gears first: their trains are more often taken, which spares asking about
    // the many orders of a double compound.
    for (const ShapeHalves& shape : m_shapes)
        for (const std::vector<Role>& roles : roleSets)
            find(search, shape, roles);
    return search;
}

std::vector<int> NewGearSearch::gears(const mpq_class& lead, const mpq_class& tolerance, int lowest,
                                      int highest, const Admit& admit) const {
    lowest = std::max(lowest, 1);
    highest = std::min(highest, kMostTeeth);
    std::vector<int> cutting;
    if (lowest > highest)
        return cutting;
    const Search search = run(lead, tolerance, lowest, highest, admit,
                              {{Role::Driver}, {Role::Driven}, {Role::Idler}});
    for (int teeth = lowest; teeth <= highest; ++teeth)
        if (search.isFound(lowest, teeth))
            cutting.push_back(teeth);
    return cutting;
}

std::vector<std::pair<int, int>> NewGearSearch::pairs(const mpq_class& lead,
                                                      const mpq_class& tolerance, int lowest,
                                                      int highest, const Admit& admit) const {
    lowest = std::max(lowest, 1);
    highest = std::min(highest, kMostTeeth);
    std::vector<std::pair<int, int>> cutting;
    if (lowest > highest)
        return cutting;
    // No shape has two idlers.
    const Search search = run(lead, tolerance, lowest, highest, admit,
                              {{Role::Driver, Role::Driver},
                               {Role::Driver, Role::Driven},
                               {Role::Driven, Role::Driven},
                               {Role::Driver, Role::Idler},
                               {Role::Driven, Role::Idler}});
    for (int low = lowest; low <= highest; ++low)
        for (int high = low; high <= highest; ++high)
            if (search.isFound(low, high))
                cutting.emplace_back(low, high);
    return cutting;
}

} // namespace train_search
