#pragma once
// The physics layers of the game, named once at start. Level pieces use the first three; the
// combat code puts characters and bullets on the others and builds its masks from these names.
//
//   layer  name      what is on it
//   8      "Floor"   floor pieces (tag "Floor")
//   9      "Wall"    inner walls, seam walls and the outer wall ring (tags "Wall", "OuterWall")
//   10     "Cover"   crates: low cover, tagged "Wall" so that cells under them are not free
//   11     "Player"  the hero
//   12     "Enemy"   enemies
//   13     "Bullet"  bullets
//   14     "EnemyBlocker"  the ring round each enemy that other enemies bump into (bullets pass it)
namespace game {

class LevelLayers {
  public:
    static constexpr int kFloor = 8;
    static constexpr int kWall = 9;
    static constexpr int kCover = 10;
    static constexpr int kPlayer = 11;
    static constexpr int kEnemy = 12;
    static constexpr int kBullet = 13;
    static constexpr int kEnemyBlocker = 14;

    static void Register_Names();
};

}  // namespace game
