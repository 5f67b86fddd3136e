#pragma once

#include "content/household/PoliceCrew.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Node.hpp"

#include <QPointF>
#include <optional>
#include <vector>

namespace kobble::scene {

// A police car, truck or helicopter on the stage and what moves on it: facing, the light bar,
// the wheels and the rotors. The crew scene adds `root()` to the scene, places it (its bottom
// centre on the ground), rolls it while it drives, and removes it; the rig never removes nodes.
class PoliceVehicleRig {
public:
    // The vehicle `width` points wide, facing right, still, lamps resting.
    static PoliceVehicleRig make(content::PoliceVehicle kind, double width);
    // One rig per vehicle: it holds the nodes' state (facing) alongside them.
    PoliceVehicleRig(const PoliceVehicleRig&) = delete;
    PoliceVehicleRig& operator=(const PoliceVehicleRig&) = delete;
    PoliceVehicleRig(PoliceVehicleRig&&) = default;
    PoliceVehicleRig& operator=(PoliceVehicleRig&&) = default;

    content::PoliceVehicle kind() const { return kind_; }
    const std::shared_ptr<Node>& root() const { return root_; }
    // The drawing; mirrored when facing left.
    const std::shared_ptr<Node>& body() const { return body_; }
    double width() const { return width_; }
    const std::shared_ptr<Node>& lightBar() const { return lightBar_; }
    const std::shared_ptr<Node>& rotor() const { return rotor_; }
    const std::shared_ptr<Node>& tailRotor() const { return tailRotor_; }
    // The pilot's seat in the body's points (helicopter only).
    const std::optional<QPointF>& seat() const { return seat_; }
    // Where crew members get out, in points from the vehicle's centre along its facing.
    const std::vector<double>& exits() const { return exits_; }
    const std::vector<std::shared_ptr<LabelNode>>& labels() const { return labels_; }
    bool facingLeft() const { return facingLeft_; }

    // Mirrors the body, and the lettering with it so it stays readable.
    void face(bool left);
    // Lamps flash (steady under reduce motion); without reduce motion the wheels get ready to roll
    // and the rotors spin.
    void start(bool reduceMotion);
    void spinRotors();
    // Wheels turn to match `pointsPerSecond` along the ground; 0 holds them.
    void roll(double pointsPerSecond);
    // Everything still: lamps resting, rotor at full width. `start` may follow again.
    void stop();
    // The scene x of a point `x` points along the vehicle from its centre.
    double point(double x) const;

    static constexpr std::string_view rotorKey = "rotor";

private:
    PoliceVehicleRig() = default;

    content::PoliceVehicle kind_ = content::PoliceVehicle::car;
    std::shared_ptr<Node> root_;
    std::shared_ptr<Node> body_;
    double width_ = 0;
    std::vector<std::shared_ptr<LabelNode>> labels_;
    std::shared_ptr<Node> lightBar_;
    std::shared_ptr<Node> rotor_;
    std::shared_ptr<Node> tailRotor_;
    std::optional<QPointF> seat_;
    std::vector<double> exits_;
    bool facingLeft_ = false;
};

} // namespace kobble::scene
