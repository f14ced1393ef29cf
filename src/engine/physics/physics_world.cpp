#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/wall_shapes.h"

namespace fw {
namespace {

constexpr float kUnitsPerMetre = 32;
constexpr int kVelocityIterations = 8;
/// Each undoes a fifth of an overlap, and a node pushed into a wall must be out again before it is drawn.
constexpr int kPositionIterations = 30;

b2Vec2 toMetres(Point units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
Point toUnits(b2Vec2 metres) { return Point{metres.x, metres.y} * kUnitsPerMetre; }

b2PolygonShape boxShape(Size size, Point centre = {}, float angle = 0) {
  const b2Vec2 half = toMetres(Point{size.width, size.height} / 2);
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y, toMetres(centre), angle);
  return shape;
}

}  // namespace

struct PhysicsWorld::Simulation {
  explicit Simulation(Point gravity) : world(toMetres(gravity)) {}

  b2World world;
  std::vector<Body*> bodies;
};

/// A child of the node that it moves, so that the two go together.
class PhysicsWorld::Body : public Node {
 public:
  Body(std::shared_ptr<Simulation> simulation, b2BodyType type) : simulation_(std::move(simulation)) {
    b2BodyDef definition;
    definition.type = type;
    definition.fixedRotation = true;
    definition.allowSleep = false;
    body_ = simulation_->world.CreateBody(&definition);
    simulation_->bodies.push_back(this);
  }

  ~Body() override {
    std::erase(simulation_->bodies, this);
    simulation_->world.DestroyBody(body_);
  }

  void addShape(const b2Shape& shape, Material material) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.restitution = material.restitution;
    fixture.friction = material.friction;
    body_->CreateFixture(&fixture);
    // The solver cannot move a body of no mass.
    const b2MassData unitMass{.mass = 1, .center = {0, 0}, .I = 0};
    if (body_->GetMass() == 0) body_->SetMassData(&unitMass);
  }

  void followNode() {
    const b2Vec2 wanted = toMetres(parent()->position());
    if (wanted != body_->GetPosition()) body_->SetTransform(wanted, 0);
  }

  void leadNode() { parent()->setPosition(toUnits(body_->GetPosition())); }

 private:
  std::shared_ptr<Simulation> simulation_;
  b2Body* body_;
};

PhysicsWorld::PhysicsWorld(Point gravity) : simulation_(std::make_shared<Simulation>(gravity)) {}

void PhysicsWorld::attachBox(Node& node, Material material) {
  // A sprite whose image is missing may have no size, and Box2D aborts on a shape without area.
  const Size size{std::max(node.size().width, 1.f), std::max(node.size().height, 1.f)};
  node.add<Body>(simulation_, b2_dynamicBody)->addShape(boxShape(size), material);
}

void PhysicsWorld::attachWalls(Node& node, const std::string& file, const std::string& name) {
  Body* body = node.add<Body>(simulation_, b2_staticBody);
  for (const Wall& wall : loadWalls(file, name)) {
    const Point along = wall.to - wall.from;
    const Size size{along.length() + wall.thickness, wall.thickness};
    body->addShape(boxShape(size, wall.from + along / 2, std::atan2(along.y, along.x)), {});
  }
}

void PhysicsWorld::advance(float seconds) {
  for (Body* body : simulation_->bodies) body->followNode();
  simulation_->world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Body* body : simulation_->bodies) body->leadNode();
}

}  // namespace fw
