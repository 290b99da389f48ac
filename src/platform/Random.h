// Pseudo-random 32-bit values (record keys, OFX identifiers).
#pragma once

#include <cstdint>
#include <random>

namespace tb {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

// std::mt19937 seeded from std::random_device, or from a given seed in tests.
class MersenneRandom final : public RandomSource {
  public:
    MersenneRandom() : engine_(std::random_device{}()) {}
    explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_()); }

  private:
    std::mt19937 engine_;
};

} // namespace tb
