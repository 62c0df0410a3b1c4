#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

/// The rows of one table: iterated in file order, looked up by TID.
template <typename Row, typename Key>
class KeyedRows {
public:
    /// False, and nothing is added, when a row already has that TID.
    bool Add(Row row)
    {
        if (!_indexByTid.emplace(row.TID, _rows.size()).second)
            return false;
        _rows.push_back(std::move(row));
        return true;
    }

    template <typename Tid>
    const Row* Find(const Tid& tid) const
    {
        const auto found = _indexByTid.find(tid);
        return found == _indexByTid.end() ? nullptr : &_rows[found->second];
    }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }

private:
    std::vector<Row> _rows;
    std::map<Key, std::size_t, std::less<>> _indexByTid;
};
