#pragma once
// The map as cells: columns 1..columns and rows 1..rows are the playable grid, the ring around
// them is the outer wall. Each cell is free, a wall or cover.
#include <vector>

namespace leveltool {

enum class Cell { Free, Wall, Cover };

struct CellPosition {
    int column = 0;
    int row = 0;

    bool operator==(const CellPosition&) const = default;
};

class CellGrid {
  public:
    static constexpr int kUnreached = -1;

    CellGrid(int columns, int rows);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool IsPlayable(CellPosition p) const;
    // Cells of the outer ring read as walls.
    Cell At(CellPosition p) const;
    void Set(CellPosition p, Cell cell);
    bool IsFree(CellPosition p) const { return IsPlayable(p) && At(p) == Cell::Free; }

    std::vector<CellPosition> FreeCells() const;
    // Steps from `start` to every cell over free cells and their four neighbours; kUnreached
    // where there is no way. Indexed by Index().
    std::vector<int> Distances(CellPosition start) const;
    int Index(CellPosition p) const { return (p.row - 1) * columns_ + (p.column - 1); }

    // World position of a cell centre.
    static double CentreX(int column) { return 5.0 * column - 92.5; }
    static double CentreZ(int row) { return 5.0 * row - 92.5; }

  private:
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace leveltool
