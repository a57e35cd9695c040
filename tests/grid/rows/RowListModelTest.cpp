// A seeded random walk over both lists of a grid (adds, inserts, moves, removals, expands, collapses, value,
// sort and filter changes, selections), checked after every step against a reference tree and the list
// invariants.
#include "RowsFixture.h"

#include "grid/dispatch/UpdateRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;
using Quorix::Common::CValue;

// Each step applies one random action to the real lists and mirrors its effect in maps of plain
// pointers; Compare then holds the two against each other and answers with text, empty when
// nothing differs. An action has to update both sides before it returns, since the comparison
// takes the maps as the truth. Only sibling order under sort criteria flows the other way, from
// the tree into the maps. Each seed gets a walk and a grid of its own.
const int kStepCount = 3000;
const size_t kMaxRows = 150;

// The reference: who hangs under whom, in which order, and which rows are expanded.
struct ModelRow
{
    CGridItem* row;
    CTestObject* object;
    bool expanded = false;
};

class CModelWalk
{
public:
    explicit CModelWalk(unsigned seed) : m_random(seed) {}

    void Run(int steps)
    {
        for (m_step = 0; m_step < steps; ++m_step)
        {
            const std::string action = Act();
            const std::string problems = Compare();
            ASSERT_TRUE(problems.empty())
                << "seed " << m_seed << " step " << m_step << " (" << action << "): " << problems;
        }
    }

    // Sets only the number printed in a failure; the generator is seeded in the constructor and is
    // not touched here.
    void SetSeed(unsigned seed) { m_seed = seed; }

private:
    // Answers 0 to count - 1, so Pick(3) gives 0, 1 or 2. count must be at least 1, because the
    // distribution needs a lower bound no greater than the upper one.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool Coin() { return Pick(2) == 0; }

    CRowList& AnyList() { return Coin() ? m_world.Scrolling() : m_world.Fixed(); }

    CGridItem* AnyRow()
    {
        if (m_rows.empty())
            return nullptr;
        auto it = m_rows.begin();
        std::advance(it, Pick(static_cast<int>(m_rows.size())));
        return it->first;
    }

    // A root or a row, as a parent.
    CGridItem* AnyParent()
    {
        if (m_rows.empty() || Pick(3) == 0)
            return AnyList().GetRoot();
        return AnyRow();
    }

    std::vector<CGridItem*>& ChildrenOf(CGridItem* parent) { return m_children[parent]; }

    std::string Act()
    {
        const int kind = Pick(100);
        // Below three rows the walk adds whatever was drawn, so AnyRow cannot answer null to the
        // other actions. The limits are cumulative: 22 to 31 removes, 32 to 39 moves, and 88 to 99
        // selects.
        if (kind < 22 || m_rows.size() < 3)
            return AddRow();
        if (kind < 32)
            return RemoveRow();
        if (kind < 40)
            return MoveRow();
        if (kind < 55)
            return ExpandOrCollapse();
        if (kind < 75)
            return ChangeValue();
        if (kind < 82)
            return ChangeSort();
        if (kind < 88)
            return ChangeFilter();
        return Select();
    }

    std::string AddRow()
    {
        if (m_rows.size() >= kMaxRows)
            return RemoveRow();
        CGridItem* parent = AnyParent();
        CTestObject* object = m_world.NewObject(Pick(40), Pick(3));
        CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), object);
        row->SetRowList(parent->GetRowList());
        std::vector<CGridItem*>& siblings = ChildrenOf(parent);
        // One past the last sibling is allowed: with two siblings Pick(3) gives 0, 1 or 2, and 2
        // appends. In a sorted list the number is provisional, since Compare later takes over the
        // order the list chose.
        const size_t position = static_cast<size_t>(Pick(static_cast<int>(siblings.size()) + 1));
        parent->InsertChild(row, position, true);
        siblings.insert(siblings.begin() + position, row);
        m_rows[row] = ModelRow{row, object};
        m_parents[row] = parent;
        return "insert at " + std::to_string(position);
    }

    void ForgetSubtree(CGridItem* row)
    {
        // The loop runs over a vector held in m_children while the recursion erases other entries;
        // a std::map keeps references to its remaining elements valid. The row's own entry goes
        // after the loop.
        for (CGridItem* child : m_children[row])
            ForgetSubtree(child);
        m_children.erase(row);
        m_rows.erase(row);
        m_parents.erase(row);
    }

    std::string RemoveRow()
    {
        CGridItem* row = AnyRow();
        // Read before ForgetSubtree, which erases the row's parent entry; afterwards the lookup
        // would create a null one.
        CGridItem* parent = m_parents[row];
        std::vector<CGridItem*>& siblings = ChildrenOf(parent);
        siblings.erase(std::find(siblings.begin(), siblings.end(), row));
        ForgetSubtree(row);
        m_world.Remove(row);
        return "remove";
    }

    std::string MoveRow()
    {
        CGridItem* row = AnyRow();
        CGridItem* target = AnyParent();
        // Hanging a row under its own descendant would close a cycle, so the step changes nothing
        // and only the comparison runs.
        if (target->IsInSubtreeOf(row))
            return "move refused";
        CGridItem* parent = m_parents[row];
        std::vector<CGridItem*>& from = ChildrenOf(parent);
        from.erase(std::find(from.begin(), from.end(), row));
        // The way a detached row travels: out of its list, into the detached one, into the target's list.
        parent->RemoveChild(row);
        row->SetRowList(&CRowList::GetDetachedList());
        CRowList* list = target->GetRowList();
        row->SetRowList(list);
        // Taken after the row has left its old siblings, so a move within one parent counts only
        // the others: of three children two remain, and Pick(3) gives 0 to 2.
        std::vector<CGridItem*>& to = ChildrenOf(target);
        const size_t position = static_cast<size_t>(Pick(static_cast<int>(to.size()) + 1));
        target->InsertChild(row, position, false);
        // The target list may sort by other criteria than the list the row came from, so the
        // subtree's keys are refreshed before the row's children are sorted.
        if (list->HasSortCriteria())
        {
            row->RefreshSortKeysRecursive();
            row->SortChildren(list->GetSortCriteria());
        }
        row->AddToDisplay();
        to.insert(to.begin() + position, row);
        m_parents[row] = target;
        return "move";
    }

    std::string ExpandOrCollapse()
    {
        const bool recursive = Pick(4) == 0;
        const bool expand = Pick(5) < 3;
        CGridItem* row = Pick(10) == 0 ? AnyList().GetRoot() : AnyRow();
        if (expand)
            row->Expand(recursive);
        else
            row->Collapse(recursive);
        std::vector<CGridItem*> subtree;
        if (recursive)
            row->CollectDescendants(subtree);
        // A root has no entry in m_rows, and indexing with it would add one and upset the row
        // count in Compare. CheckList expects a root to stay expanded even after Collapse.
        if (m_rows.count(row) != 0)
            subtree.push_back(row);
        for (CGridItem* each : subtree)
            m_rows[each].expanded = expand;
        return std::string(expand ? "expand" : "collapse") + (recursive ? " recursive" : "");
    }

    std::string ChangeValue()
    {
        CGridItem* row = AnyRow();
        CTestObject* object = m_rows[row].object;
        const int field = 1 + Pick(3);
        if (field == kMixedField)
        {
            const int kind = Pick(3);
            if (kind == 0)
                object->SetValue(field, CValue());
            else if (kind == 1)
                object->SetValue(field, CValue(static_cast<long>(Pick(5))));
            else
                object->SetValue(field, CValue(std::string(1, static_cast<char>('a' + Pick(4)))));
        }
        else
        {
            object->SetLong(field, Pick(field == kValueField ? 40 : 3));
        }
        row->Update(UpdateRecord{object, Coin() ? field : -1});
        return "value of field " + std::to_string(field);
    }

    std::string ChangeSort()
    {
        CRowList& list = AnyList();
        std::vector<int> fields = {kValueField, kGroupField, kMixedField};
        std::shuffle(fields.begin(), fields.end(), m_random);
        std::vector<CSortInfo> levels;
        // Zero to three levels, taken from the front of the shuffled fields so that no field
        // appears twice. Shuffled to 3, 1, 2, a count of 2 sorts on field 3 and then field 1. Zero
        // levels removes the criteria, and the order last adopted by Compare must then stay.
        const int count = Pick(4);
        for (int i = 0; i < count; ++i)
            levels.push_back(CSortInfo(fields[i], Coin()));
        m_world.SetSort(list, levels);
        return "sort on " + std::to_string(count) + " levels";
    }

    std::string ChangeFilter()
    {
        const int moduli[] = {0, 3, 5, 7};
        m_world.filter.m_modulo = moduli[Pick(4)];
        m_world.impl.Refilter();
        return "filter modulo " + std::to_string(m_world.filter.m_modulo);
    }

    std::string Select()
    {
        CGridItem* row = AnyRow();
        const bool select = Pick(3) != 0;
        row->SetSelected(select);
        if (select && !row->IsDisplayed() && row->IsSelected())
            return "a hidden row was selected";
        return "select";
    }

    // The tree against the model; a sorted list's order is checked by the invariants and then adopted.
    std::string Compare()
    {
        std::ostringstream problems;
        for (CRowList* list : {&m_world.Scrolling(), &m_world.Fixed()})
        {
            const std::string invariants = CheckList(*list);
            if (!invariants.empty())
                problems << "list " << list->GetKind() << ": " << invariants;
        }
        size_t total = m_world.Scrolling().GetAllRows().size() + m_world.Fixed().GetAllRows().size();
        if (total != m_rows.size())
            problems << "lists hold " << total << " rows, model " << m_rows.size() << "; ";
        for (auto& entry : m_rows)
        {
            CGridItem* row = entry.first;
            if (row->GetParent() != m_parents[row])
                problems << "parent differs; ";
            if (row->IsExpanded() != entry.second.expanded)
                problems << "expanded state differs; ";
        }
        for (auto& entry : m_children)
        {
            CGridItem* parent = entry.first;
            std::vector<CGridItem*>& expected = entry.second;
            const std::vector<CGridItem*> actual = parent->GetChildren().ToVector();
            if (parent->GetRowList()->HasSortCriteria())
            {
                if (!std::is_permutation(expected.begin(), expected.end(), actual.begin(), actual.end()))
                    problems << "children differ; ";
                // The model takes over the sorted order, so that positions drawn after the
                // criteria are cleared refer to the siblings' real order.
                expected = actual;
            }
            else if (expected != actual)
            {
                problems << "children order differs; ";
            }
        }
        return problems.str();
    }

    RowWorld m_world;
    std::mt19937 m_random;
    unsigned m_seed = 0;
    int m_step = 0;
    // The keys are plain pointers that Compare dereferences, so a deleted row must leave this map
    // and m_children within the same step.
    std::map<CGridItem*, ModelRow> m_rows;
    std::map<CGridItem*, CGridItem*> m_parents;               // row -> parent (a root or a row)
    std::map<CGridItem*, std::vector<CGridItem*>> m_children; // parent -> children in order
};

TEST(RowListModel, RandomOperationsKeepTheListConsistent)
{
    for (unsigned seed : {1u, 2u, 3u})
    {
        CModelWalk walk(seed);
        walk.SetSeed(seed);
        walk.Run(kStepCount);
        // A failed ASSERT leaves only Run, which then returns normally, so without this test the
        // next seed would still be walked.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace QxTest
