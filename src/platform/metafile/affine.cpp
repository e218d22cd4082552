/*
 * Composes, inverts and measures affine transforms held as six doubles.
 */
#include "platform/metafile/affine.h"

#include <cmath>

namespace kv {

Affine Affine::After(const Affine& first) const {
  Affine r;
  r.m11 = m11 * first.m11 + m21 * first.m12;
  r.m12 = m12 * first.m11 + m22 * first.m12;
  r.m21 = m11 * first.m21 + m21 * first.m22;
  r.m22 = m12 * first.m21 + m22 * first.m22;
  r.dx = m11 * first.dx + m21 * first.dy + dx;
  r.dy = m12 * first.dx + m22 * first.dy + dy;
  return r;
}

std::optional<Affine> Affine::Inverse() const {
  const double det = Determinant();
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  Affine r;
  r.m11 = m22 / det;
  r.m12 = -m12 / det;
  r.m21 = -m21 / det;
  r.m22 = m11 / det;
  // The offset is the old one taken back through the new linear part, which must therefore be
  // filled in first: Scale(2, 4, 10, 20) inverts to m11 = 0.5, m22 = 0.25, dx = -5, dy = -5.
  r.dx = -(r.m11 * dx + r.m21 * dy);
  r.dy = -(r.m12 * dx + r.m22 * dy);
  // A tiny determinant passes the test above but can still make the quotients overflow.
  if (!r.IsFinite()) return std::nullopt;
  return r;
}

double Affine::ScaleX() const { return std::hypot(m11, m12); }
double Affine::ScaleY() const { return std::hypot(m21, m22); }

bool Affine::IsFinite() const {
  return std::isfinite(m11) && std::isfinite(m12) && std::isfinite(m21) && std::isfinite(m22) && std::isfinite(dx) &&
         std::isfinite(dy);
}

}  // namespace kv
