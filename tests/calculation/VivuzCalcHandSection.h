// Hand calculations of steel ring sections, apart from the program's section engine, for the
// tests of its resistances: rings whose half against air (y > 0) and half against soil (y < 0)
// each have their own outer radius (the outside allowance of the face), of elastic, perfectly
// plastic steel whose compressed fibres may be held to a lower strength (a face's local-buckling
// strength). Forces in kN and moments in kNm per section, compression and bending towards the
// face against air positive. A fine fibre model: 2,000 thin annular strips per ring, each split
// into 8 fibres across its wall.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace korvalinjari::test {

class THandRings {
 public:
  // A ring of outer diameter D with the outside allowances of its faces, the wall t of the
  // delivered ring less the inside allowance, the yield strength fy and the strengths the
  // compressed fibres of each face are held to (fy where no buckling holds them), all divided by
  // gamma.
  void AddRing(double D, double t, double cAir, double cSoil, double fy, double sigmaAir,
               double sigmaSoil, double gamma) {
    const double r = D / 2 - t;
    constexpr int strips = 2000, across = 8;
    const double a = 2 * std::numbers::pi / strips;
    for (int k = 0; k < strips; ++k) {
      const double theta = (k + 0.5) * a;
      const bool air = std::sin(theta) > 0;
      const double R = D / 2 - (air ? cAir : cSoil);
      if (!(R > r)) continue;
      for (int j = 0; j < across; ++j) {
        const double r1 = r + (R - r) * j / across, r2 = r + (R - r) * (j + 1) / across;
        const double area = (r2 * r2 - r1 * r1) * a / 2;
        const double rho = 2.0 / 3 * (r2 * r2 * r2 - r1 * r1 * r1) / (r2 * r2 - r1 * r1);
        FFibres.push_back(
            {rho * std::sin(theta), area, fy / gamma, (air ? sigmaAir : sigmaSoil) / gamma});
      }
    }
  }
  // N and M of the plane with strain Top at y = H/2 and Bottom at y = -H/2 (compression
  // negative), E = 210,000 MPa.
  struct TForces {
    double N = 0, M = 0;
  };
  TForces Plane(double H, double Top, double Bottom) const {
    TForces f;
    for (const TFibre& e : FFibres) {
      const double eps = Bottom + (Top - Bottom) * (e.y + H / 2) / H;
      const double s =
          eps < 0 ? std::max(210000 * eps, -e.compression) : std::min(210000 * eps, e.tension);
      f.N -= s * e.A;
      f.M -= s * e.A * e.y;
    }
    f.N /= 1000;
    f.M /= 1e6;
    return f;
  }
  // The largest moment at N = 0 of the face (1 against air, 2 against soil) over the planes
  // whose compressed edge (at ±H/2) stays within Limit (a compression, negative) and whose
  // tensioned edge within 0.01: on a fine grid of the compressed edge's strain, the tensioned
  // edge bisected to N = 0, refined about the best.
  double LimitedMomentAtZeroAxialForce(double H, int Face, double Limit) const {
    const auto moment = [&](double c) {
      const auto plane = [&](double t) { return Face == 1 ? Plane(H, c, t) : Plane(H, t, c); };
      if (plane(0.01).N > 0) return -1.0;  // the tension limit cannot balance it
      double lo = c, hi = 0.01;
      for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (plane(mid).N > 0 ? lo : hi) = mid;
      }
      return std::fabs(plane(hi).M);
    };
    double best = 0, bestC = Limit;
    for (int i = 0; i <= 40; ++i) {
      const double c = Limit * (1 - i / 40.0);
      if (const double m = moment(c); m > best) best = m, bestC = c;
    }
    for (double h = std::fabs(Limit) / 40; h > std::fabs(Limit) * 1e-6; h /= 2)
      for (const double c : {bestC - h, bestC + h})
        if (c >= Limit && c < 0)
          if (const double m = moment(c); m > best) best = m, bestC = c;
    return best;
  }
  // The rigid-plastic moment at N = 0 (EN 1993-1-1 6.2.5: the plastic neutral axis halves the
  // force): bending towards the face (1 air, 2 soil), every fibre at its strength.
  double PlasticMoment(int Face) const {
    const double sign = Face == 1 ? 1 : -1;
    const auto force = [&](double y0) {
      double n = 0, m = 0;
      for (const TFibre& e : FFibres) {
        const bool compressed = sign * (e.y - y0) > 0;
        const double s = compressed ? e.compression : -e.tension;
        n += s * e.A;
        m += s * e.A * e.y;
      }
      return std::pair{n, m};
    };
    double lo = -1e4, hi = 1e4;  // N falls as the axis moves towards the compressed face
    for (int i = 0; i < 100; ++i) {
      const double mid = (lo + hi) / 2;
      ((sign > 0 ? force(mid).first > 0 : force(mid).first < 0) ? lo : hi) = mid;
    }
    return std::fabs(force((lo + hi) / 2).second) / 1e6;
  }
  // The elastic moment (EN 1993-1-1 6.2.5(2), Wel,min for class 3 and 4), bending towards the
  // face about the section's centroid, that first brings a fibre to its strength: the face's
  // compressed edge, taken at the distance Edge from the centre, to the strength its fibres are
  // held to, or the outer fibre in tension to the yield strength.
  double ElasticMoment(int Face, double Edge) const {
    double A = 0, S = 0;
    for (const TFibre& e : FFibres) {
      A += e.A;
      S += e.A * e.y;
    }
    const double yc = S / A, sign = Face == 1 ? 1 : -1;
    double I = 0, compression = 1e300, tension = 1e300, reach = 0;
    for (const TFibre& e : FFibres) {
      I += e.A * (e.y - yc) * (e.y - yc);
      if (sign * e.y > 0) {
        compression = std::min(compression, e.compression);
      } else {
        tension = std::min(tension, e.tension);
        reach = std::max(reach, sign * (yc - e.y));
      }
    }
    const double z = Edge - sign * yc;
    return std::min(I / z * compression, I / reach * tension) / 1e6;
  }

 private:
  struct TFibre {
    double y, A, tension, compression;
  };
  std::vector<TFibre> FFibres;
};

}  // namespace korvalinjari::test
