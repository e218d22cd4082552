#pragma once
// A two-dimensional affine transform in the order of a metafile's XFORM:
//   x' = m11 x + m21 y + dx,  y' = m12 x + m22 y + dy.

#include <optional>

namespace kv {

struct PointD {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointD&, const PointD&) = default;
};

struct Affine {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

  static Affine Scale(double sx, double sy, double tx, double ty) { return {sx, 0, 0, sy, tx, ty}; }

  PointD Apply(PointD p) const { return {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy}; }
  // The linear part only: directions and lengths.
  PointD ApplyVector(PointD v) const { return {m11 * v.x + m21 * v.y, m12 * v.x + m22 * v.y}; }
  // This transform applied after `first`.
  Affine After(const Affine& first) const;
  std::optional<Affine> Inverse() const;

  double Determinant() const { return m11 * m22 - m12 * m21; }
  // No rotation or shear: axes stay axes (mirrors allowed).
  bool KeepsAxes() const { return m12 == 0 && m21 == 0; }
  // How long a unit along x (y) becomes.
  double ScaleX() const;
  double ScaleY() const;
  bool IsFinite() const;

  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace kv
