#pragma once

#include "riff/actions/QAUndoableAction.h"

#include <map>
#include <unordered_set>

namespace zevrin
{

enum class Membership
{
    remove,
    add
};

/** The mechanism behind every action on notes, points or chord blocks: it adds them, removes them or rewrites their
    fields, and then files them anew in the riff's sorted lists, each list once.

    Sorting alone would not do for undo, because the order of elements of equal tick matters: two such points are a
    step up or a step down. So the first apply() notes where its elements stood before and after, and every later one
    puts them back exactly there.

    A `State` is a copy of an element's fields, made from the element and written back by writeTo().
*/
template <typename Element, typename State>
class ElementAction : public QAUndoableAction
{
public:
    using List = std::vector<std::shared_ptr<Element>>;

    /** Turns the state of the element at an index of the action's list into what it is to be. */
    using Edit = std::function<void (State&, size_t index)>;

    bool isEmpty() const noexcept final { return elements.empty(); }

    void apply (bool undo) override
    {
        auto& riff = context.getRiff();
        const juce::ScopedLock scope (riff.getLock());

        const auto isFirstTime = ! std::exchange (hasBeenApplied, true);
        const auto targets = toSet (elements);
        const auto leaving = groupByList();

        if (isFirstTime)
            places.before = locate (leaving, targets);

        for (size_t index = 0; index < states.size(); ++index)
            states[index].get (undo).writeTo (*elements[index]);

        auto arriving = findArrivals (undo);
        std::vector<int> lists;

        for (const auto& group : leaving)
            arriving.try_emplace (group.first);

        for (const auto& [number, members] : arriving)
        {
            auto list = getList (number);
            auto waiting = toSet (members);

            if (isFirstTime)
                std::erase_if (list, [&] (const auto& element)
                               { return targets.contains (element.get()) && waiting.erase (element.get()) == 0; });
            else
                list = restore (std::move (list), (undo ? places.before : places.after)[number], targets, waiting);

            addNewcomers (list, members, waiting);
            setList (number, std::move (list));
            lists.push_back (number);
        }

        if (isFirstTime)
            places.after = locate (arriving, targets);

        listsChanged (lists);
    }

protected:
    ElementAction (RiffContext& owner, List targets, Membership change)
        : QAUndoableAction (owner),
          elements (std::move (targets)),
          membership (change)
    {
    }

    ElementAction (RiffContext& owner, List targets, const Edit& edit)
        : QAUndoableAction (owner),
          elements (std::move (targets))
    {
        states.reserve (elements.size());

        for (size_t index = 0; index < elements.size(); ++index)
        {
            const State present (*elements[index]);
            states.push_back ({ present, present });
            edit (states.back().after, index);
        }
    }

    /** Forgets the elements that the edit left as they were. */
    void dropUnchanged()
    {
        size_t kept = 0;

        for (size_t index = 0; index < states.size(); ++index)
            if (states[index].before != states[index].after)
            {
                std::swap (elements[kept], elements[index]);
                std::swap (states[kept++], states[index]);
            }

        elements.resize (kept);
        states.erase (states.begin() + static_cast<std::ptrdiff_t> (kept), states.end());
    }

    bool takeBeforeValues (QAUndoableAction& action) override
    {
        auto& earlier = static_cast<ElementAction&> (action);

        if (earlier.elements != elements)
            return false;

        for (size_t index = 0; index < states.size(); ++index)
            states[index].before = earlier.states[index].before;

        places.before = std::move (earlier.places.before);
        return true;
    }

    const List& getElements() const noexcept { return elements; }

    /** One for each element; none in an action that adds or removes. */
    std::span<const BeforeAndAfter<State>> getStates() const noexcept { return states; }

    /** The numbers of the lists that an element belongs in, as its fields stand. */
    virtual std::vector<int> getListsOf (const Element&) const = 0;
    virtual const List& getList (int number) const = 0;

    /** Must sort the list, and keep the order of what ties. */
    virtual void setList (int number, List) = 0;

    /** Whether an element that is new to a list goes before those that it ties with. */
    virtual bool newcomersLead() const noexcept { return false; }

    /** Whether undoing a removal also brings back the elements that had been taken out without an action. */
    virtual bool restoresLiftedElements() const noexcept { return false; }

    /** Ends apply(), still under the lock. */
    virtual void listsChanged (std::span<const int> /* numbers */) {}

private:
    struct Place
    {
        size_t index;
        std::shared_ptr<Element> element;
    };

    using Set = std::unordered_set<const Element*>;
    using Groups = std::map<int, List>;
    using Places = std::map<int, std::vector<Place>>;

    static Set toSet (const List& list)
    {
        Set set;

        for (const auto& element : list)
            set.insert (element.get());

        return set;
    }

    Groups groupByList() const
    {
        Groups groups;

        for (const auto& element : elements)
            for (const auto number : getListsOf (*element))
                groups[number].push_back (element);

        return groups;
    }

    /** Who belongs where, now that the fields are written. */
    Groups findArrivals (bool undo) const
    {
        if (membership == (undo ? Membership::add : Membership::remove))
            return {};

        if (membership == Membership::add || (membership == Membership::remove && restoresLiftedElements()))
            return groupByList();

        // A selection may outlive its elements, and one that had already left the riff must not come back.
        Set inRiff;

        for (const auto& list : places.before)
            for (const auto& place : list.second)
                inRiff.insert (place.element.get());

        auto groups = groupByList();

        for (auto& group : groups)
            std::erase_if (group.second, [&] (const auto& element) { return ! inRiff.contains (element.get()); });

        return groups;
    }

    Places locate (const Groups& groups, const Set& targets) const
    {
        Places found;

        for (const auto& group : groups)
            for (size_t index = 0; const auto& element : getList (group.first))
            {
                if (targets.contains (element.get()))
                    found[group.first].push_back ({ index, element });

                ++index;
            }

        return found;
    }

    /** Takes the targets out of a list, and puts those that are waiting back where they once stood. */
    static List restore (List others, const std::vector<Place>& remembered, const Set& targets, Set& waiting)
    {
        std::erase_if (others, [&] (const auto& element) { return targets.contains (element.get()); });

        List list;
        auto next = others.begin();

        for (const auto& [index, element] : remembered)
        {
            while (list.size() < index && next != others.end())
                list.push_back (std::move (*next++));

            if (waiting.erase (element.get()) > 0)
                list.push_back (element);
        }

        std::move (next, others.end(), std::back_inserter (list));
        return list;
    }

    void addNewcomers (List& list, const List& members, Set& waiting) const
    {
        List newcomers;
        std::ranges::copy_if (members, std::back_inserter (newcomers),
                              [&] (const auto& element) { return waiting.erase (element.get()) > 0; });
        list.insert (newcomersLead() ? list.begin() : list.end(), newcomers.begin(), newcomers.end());
    }

    List elements;
    std::optional<Membership> membership;
    std::vector<BeforeAndAfter<State>> states;
    BeforeAndAfter<Places> places;
    bool hasBeenApplied = false;
};

} // namespace zevrin
