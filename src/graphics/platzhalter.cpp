// Filled by the later work on this layer.
namespace taktomat {}
