# Builds the machine and prop models in assets/models/ as binary glTF files.
# Run by make-models.sh inside Blender (headless, with python3-numpy for the glTF exporter);
# not needed to build or play the game.
#
# Everything is written in the game's own axes (x right, y up, z forward, metres, the machine
# standing on y = 0 and facing +z) and turned into Blender's axes by G(); the glTF exporter then
# gives the usual glTF axes, which the game's loader mirrors back. Every part the game moves is
# an empty (a node with no rotation of its own) named as the game looks it up, placed at its
# pivot, with the moving geometry under it.
import math
import os
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

ARGS = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
OUT = ARGS[0] if ARGS else "assets/models"
ONLY = set(ARGS[1:])  # builders to run by name (forklift, worker ...); all when empty


def G(x, y, z):
    """Game axes to Blender axes."""
    return Vector((-x, -z, y))


COLORS = {
    "Yellow": (0.96, 0.66, 0.05, 1),
    "DarkYellow": (0.70, 0.45, 0.03, 1),
    "Steel": (0.55, 0.57, 0.60, 1),
    "Chrome": (0.85, 0.86, 0.88, 1),
    "Rubber": (0.07, 0.07, 0.08, 1),
    "Iron": (0.20, 0.20, 0.22, 1),
    "Glass": (0.25, 0.42, 0.55, 1),
    "Black": (0.03, 0.03, 0.03, 1),
    "Red": (0.75, 0.06, 0.05, 1),
    "Orange": (0.98, 0.38, 0.04, 1),
    "White": (0.92, 0.92, 0.90, 1),
    "Vest": (1.00, 0.55, 0.05, 1),
    "Reflective": (0.85, 0.95, 0.30, 1),
    "Skin": (0.90, 0.70, 0.55, 1),
    "Denim": (0.15, 0.25, 0.45, 1),
    "Blue": (0.15, 0.35, 0.70, 1),
    "Wood": (0.55, 0.38, 0.20, 1),
    "Concrete": (0.62, 0.62, 0.60, 1),
    "Sand": (0.86, 0.72, 0.45, 1),
    "Green": (0.20, 0.45, 0.25, 1),
    "PipeOrange": (0.85, 0.45, 0.15, 1),
}

_materials = {}


def mat(name):
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    if name.startswith("Tread") or name in ("Palette", "Chain"):
        tex = m.node_tree.nodes.new("ShaderNodeTexImage")
        tex.image = {"Palette": palette_image, "Chain": chain_image}.get(name, tread_image)()
        tex.interpolation = "Closest" if name == "Palette" else "Linear"
        m.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    else:
        bsdf.inputs["Base Color"].default_value = COLORS[name]
    bsdf.inputs["Roughness"].default_value = 0.6
    bsdf.inputs["Metallic"].default_value = 0.3 if name in ("Steel", "Chrome") else 0.0
    _materials[name] = m
    return m


_images = {}


def packed_image(name, file, w, h, pixel):
    """A w x h picture packed into the file, made once a scene; pixel(x, y) gives its RGBA."""
    if name in _images:
        return _images[name]
    img = bpy.data.images.new(name, w, h)
    px = []
    for y in range(h):
        for x in range(w):
            px += pixel(x, y)
    img.pixels = px
    img.filepath_raw = os.path.join(bpy.app.tempdir or "/tmp", file)
    img.file_format = "PNG"
    img.save()
    img.pack()
    _images[name] = img
    return img


def tread_image():
    """Grousers across the belt: dark plates with a raised light bar every quarter."""
    def pixel(x, y):
        v = 0.10
        if (y % 16) < 4:
            v = 0.42
        elif (y % 16) == 4 or (y % 16) == 15:
            v = 0.05
        if x in (0, 15):
            v *= 0.7
        return [v, v, v * 1.02, 1.0]
    return packed_image("Tread", "tread.png", 16, 64, pixel)


def chain_image():
    """Plates and pins along u, eight links to the metre."""
    def pixel(x, y):
        v = (0.62, 0.55, 0.30, 0.06)[x % 4]
        if y in (0, 3):
            v *= 0.6
        return [v, v, v, 1.0]
    return packed_image("ChainLinks", "chain.png", 32, 4, pixel)


# Every plain colour is one cell of a palette picture: a node's parts share one material and
# draw in one go, each face's texture coordinates pointing at its colour's cell. The cells are
# 8 pixels wide so the smaller mipmaps of a far machine do not bleed one colour into the next.
PALETTE = list(COLORS)
# Materials that stay materials of their own, by name: the bodywork the shop's skins repaint.
PAINTWORK = ("Yellow", "DarkYellow")
CELL, CELLS = 8, 8


def palette_image():
    size = CELL * CELLS

    def pixel(x, y):
        k = (y // CELL) * CELLS + x // CELL
        return list(COLORS[PALETTE[k]]) if k < len(PALETTE) else [0.0] * 4
    return packed_image("Palette", "palette.png", size, size, pixel)


def palette_uv(name):
    k = PALETTE.index(name)
    return ((k % CELLS + 0.5) / CELLS, (k // CELLS + 0.5) / CELLS)


def new_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _materials.clear()
    _images.clear()


def link(obj, parent):
    bpy.context.scene.collection.objects.link(obj)
    if parent is not None:
        obj.parent = parent
    return obj


def empty(name, parent, at=(0, 0, 0)):
    o = bpy.data.objects.new(name, None)
    o.location = G(*at)
    return link(o, parent)


def mesh_object(name, parent, bm, material, at, faces_material=None):
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    me.materials.append(mat(material))
    if faces_material:
        for extra in faces_material:
            me.materials.append(mat(extra))
    o = bpy.data.objects.new(name, me)
    o.location = G(*at)
    return link(o, parent)


def box(name, parent, at, size, material, tilt=(0, 0, 0)):
    """A box of game size (sx, sy, sz) centred at `at`, turned by game Euler angles `tilt`."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector((size[0], size[2], size[1])), verts=bm.verts)
    rotate(bm, tilt)
    return mesh_object(name, parent, bm, material, at)


def rotate(bm, tilt):
    # Game rotations about x, y, z; in Blender those axes are -x, z, -y.
    rx, ry, rz = (math.radians(a) for a in tilt)
    m = Matrix.Rotation(ry, 4, "Z") @ Matrix.Rotation(-rx, 4, "X") @ Matrix.Rotation(-rz, 4, "Y")
    bmesh.ops.transform(bm, matrix=m, verts=bm.verts)


def cyl(name, parent, at, radius, length, axis, material, segments=16, tilt=(0, 0, 0), radius2=None):
    """A cylinder (or cone with radius2) along the game axis 'x', 'y' or 'z'."""
    bm = bmesh.new()
    r2 = radius if radius2 is None else radius2
    bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=r2, depth=length)
    if axis == "x":
        bmesh.ops.rotate(bm, cent=(0, 0, 0), matrix=Matrix.Rotation(math.pi / 2, 3, "Y"), verts=bm.verts)
    elif axis == "z":
        bmesh.ops.rotate(bm, cent=(0, 0, 0), matrix=Matrix.Rotation(-math.pi / 2, 3, "X"), verts=bm.verts)
    rotate(bm, tilt)
    return mesh_object(name, parent, bm, material, at)


def sphere(name, parent, at, radius, material, scale=(1, 1, 1), half=False):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=16, v_segments=10, radius=radius)
    if half:
        bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z < -1e-4], context="VERTS")
    bmesh.ops.scale(bm, vec=Vector((scale[0], scale[2], scale[1])), verts=bm.verts)
    # Blender's sphere comes with its faces in an order that changes from run to run (its
    # vertices do not): put them in the order of their vertices, so every run writes the same file.
    bm.verts.index_update()
    bm.faces.sort(key=lambda f: sum(i * 1000.0 ** k for k, i in enumerate(sorted(v.index for v in f.verts))))
    return mesh_object(name, parent, bm, material, at)


def prism(name, parent, at, profile, width, material):
    """A shape of game (z, y) profile points extruded across x (width, centred)."""
    bm = bmesh.new()
    left = [bm.verts.new(G(-width / 2, y, z)) for z, y in profile]
    right = [bm.verts.new(G(width / 2, y, z)) for z, y in profile]
    n = len(profile)
    bm.faces.new(left)
    bm.faces.new(list(reversed(right)))
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new([left[i], left[j], right[j], right[i]])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return mesh_object(name, parent, bm, material, at)


def track_loop(name, parent, at, front_z, back_z, radius, width, material):
    """A belt round two wheels: the outer surface of a stadium in the (z, y) plane, its texture
    running along the belt (v = metres / 1.0), so scrolling v moves the treads round."""
    pts = []
    steps = 10
    for i in range(steps + 1):  # front half-circle, from the top round to the bottom
        a = math.pi / 2 - math.pi * i / steps
        pts.append((front_z + radius * math.cos(a), radius * math.sin(a)))
    for i in range(steps + 1):  # back half-circle, bottom round to the top
        a = -math.pi / 2 - math.pi * i / steps
        pts.append((back_z + radius * math.cos(a), radius * math.sin(a)))
    bm = bmesh.new()
    uv = bm.loops.layers.uv.new("UVMap")
    left, right, vs = [], [], []
    dist = 0.0
    for i, (z, y) in enumerate(pts):
        if i > 0:
            dist += math.hypot(z - pts[i - 1][0], y - pts[i - 1][1])
        vs.append(dist)
        left.append(bm.verts.new(G(-width / 2, y, z)))
        right.append(bm.verts.new(G(width / 2, y, z)))
    total = dist + math.hypot(pts[0][0] - pts[-1][0], pts[0][1] - pts[-1][1])
    n = len(pts)
    for i in range(n):
        j = (i + 1) % n
        f = bm.faces.new([left[i], right[i], right[j], left[j]])
        v0, v1 = vs[i], (vs[j] if j else total)
        for loop, (u, v) in zip(f.loops, [(0, v0), (1, v0), (1, v1), (0, v1)]):
            loop[uv].uv = (u, v)
    # Outward: away from the line between the two wheel centres.
    for f in bm.faces:
        c = f.calc_center_median()
        lo, hi = sorted((G(0, 0, front_z).y, G(0, 0, back_z).y))
        axis = Vector((c.x, min(max(c.y, lo), hi), 0.0))
        if f.normal.dot(c - axis) < 0:
            f.normal_flip()
    # Inner side too, darker, so the belt reads from below and through the gaps.
    inner = bmesh.ops.duplicate(bm, geom=list(bm.faces))["geom"]
    inner_faces = [g for g in inner if isinstance(g, bmesh.types.BMFace)]
    bmesh.ops.reverse_faces(bm, faces=inner_faces)
    bmesh.ops.scale(bm, vec=Vector((1, 0.92, 0.88)), verts=[g for g in inner if isinstance(g, bmesh.types.BMVert)])
    for f in inner_faces:
        f.material_index = 1
    return mesh_object(name, parent, bm, material, at, faces_material=["Rubber"])


def chain_strip(name, parent, at, length, width):
    """A lifting chain hanging along y: a thin strip whose texture runs along it (u = metres),
    so scrolling u moves the links."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector((width, 0.02, length)), verts=bm.verts)
    uv = bm.loops.layers.uv.new("UVMap")
    for f in bm.faces:
        for loop in f.loops:
            co = loop.vert.co
            loop[uv].uv = (co.z, 0.5 + (co.x + co.y) / width)
    return mesh_object(name, parent, bm, "Chain", at)


def wheel(name, parent, at, radius, width, tyre="Rubber", hub="Yellow", spokes=True):
    """A wheel node at its axle (along x) with a tyre, a hub and spokes that show it turning."""
    w = empty(name, parent, at)
    cyl(name + "Tyre", w, (0, 0, 0), radius, width, "x", tyre, segments=20)
    side = 1 if at[0] >= 0 else -1
    cyl(name + "Hub", w, (side * 0.02, 0, 0), radius * 0.6, width * 1.02, "x", hub, segments=12)
    if spokes:
        for a in (0, 60, 120):
            box(name + "Spoke%d" % a, w, (side * (width / 2 + 0.01), 0, 0), (0.04, radius * 1.05, radius * 0.14),
                "Iron", tilt=(a, 0, 0))
    cyl(name + "Cap", w, (side * (width / 2 + 0.02), 0, 0), radius * 0.18, 0.06, "x", "Iron", segments=8)
    return w


def sprocket(name, parent, at, radius, width, teeth=0):
    """A tracked machine's wheel node inside its belt: a steel disc with bolts round the hub and,
    on the driving sprocket, teeth round the rim that show it turning; without teeth an idler
    with a groove for the belt's guides."""
    w = empty(name, parent, at)
    side = 1 if at[0] >= 0 else -1
    cyl(name + "Disc", w, (0, 0, 0), radius * 0.9, width * 0.8, "x", "Iron", segments=20)
    cyl(name + "Hub", w, (side * width * 0.42, 0, 0), radius * 0.42, 0.06, "x", "Steel", segments=12)
    for i in range(6):
        a = math.radians(i * 60)
        box(name + "Bolt", w, (side * width * 0.46, radius * 0.3 * math.cos(a), radius * 0.3 * math.sin(a)),
            (0.04, 0.06, 0.06), "Black")
    if teeth:
        for i in range(teeth):
            a = 360.0 * i / teeth
            r = radius * 0.92
            box(name + "Tooth", w, (0, r * math.cos(math.radians(a)), r * math.sin(math.radians(a))),
                (width * 0.6, 0.1, 0.13), "Steel", tilt=(-a, 0, 0))
    else:
        cyl(name + "Groove", w, (0, 0, 0), radius * 0.93, width * 0.25, "x", "Black", segments=20)
        box(name + "Mark", w, (side * width * 0.42, radius * 0.62, 0), (0.05, radius * 0.3, 0.08), "Steel")
    return w


def cab(parent, at, size, glass_inset=0.04, body="Yellow"):
    """A cab: frame box, a roof, and dark glass panes on four sides."""
    sx, sy, sz = size
    c = empty("Cab", parent, at)
    box("CabBody", c, (0, -sy * 0.35, 0), (sx, sy * 0.3, sz), body)
    for x in (-1, 1):
        for z in (-1, 1):
            box("Pillar", c, (x * (sx / 2 - 0.05), 0.05, z * (sz / 2 - 0.05)), (0.1, sy * 0.72, 0.1), body)
    box("Roof", c, (0, sy / 2 - 0.04, 0), (sx + 0.12, 0.1, sz + 0.12), body)
    box("GlassFront", c, (0, 0.05, sz / 2 - glass_inset), (sx - 0.14, sy * 0.62, 0.04), "Glass")
    box("GlassBack", c, (0, 0.05, -sz / 2 + glass_inset), (sx - 0.14, sy * 0.62, 0.04), "Glass")
    box("GlassLeft", c, (-sx / 2 + glass_inset, 0.05, 0), (0.04, sy * 0.62, sz - 0.14), "Glass")
    box("GlassRight", c, (sx / 2 - glass_inset, 0.05, 0), (0.04, sy * 0.62, sz - 0.14), "Glass")
    box("Seat", c, (0, -0.1, -0.15), (0.5, 0.35, 0.45), "Black")
    return c


def beacon(parent, at):
    cyl("Beacon", parent, at, 0.08, 0.14, "y", "Orange", segments=10)


def ram(prefix, parent, at, length, radius=0.07):
    """A hydraulic cylinder pointing along +z from its base: a barrel and a chrome rod that the
    game slides out to reach the node named prefix + "End"."""
    base = empty(prefix, parent, at)
    cyl(prefix + "Barrel", base, (0, 0, length * 0.3), radius, length * 0.6, "z", "Iron", segments=10)
    rod = empty(prefix + "Rod", base, (0, 0, 0))
    cyl(prefix + "RodShaft", rod, (0, 0, length * 0.7), radius * 0.55, length * 0.6, "z", "Chrome", segments=8)
    return base


def join_parts():
    """One mesh per node: the parts under each empty become one object (one draw per material)."""
    for parent in [o for o in bpy.context.scene.objects if o.type == "EMPTY"]:
        parts = [c for c in parent.children if c.type == "MESH"]
        if not parts:
            continue
        for part in parts:
            if not part.data.uv_layers:
                part.data.uv_layers.new(name="UVMap")
        with bpy.context.temp_override(active_object=parts[0], selected_editable_objects=parts,
                                       selected_objects=parts):
            bpy.ops.object.join()
        look = parts[0]
        look.name = parent.name + "Look"
        look.data.name = parent.name + "Look"
        me = look.data
        names = [m.name for m in me.materials]
        me.materials.append(mat("Palette"))
        palette = len(me.materials) - 1
        uv = me.uv_layers.active.data
        for poly in me.polygons:
            name = names[poly.material_index]
            if name.startswith("Tread") or name == "Chain" or name in PAINTWORK:
                continue  # belts and chains keep their own picture, which scrolls; the paint a skin changes
            for li in poly.loop_indices:
                uv[li].uv = palette_uv(name)
            poly.material_index = palette


def export(name):
    join_parts()
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".glb")
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_yup=True, export_apply=True,
                              export_animations=False, export_cameras=False, export_lights=False)
    print("wrote", path)


# ---------------------------------------------------------------------------------------------
def bulldozer():
    new_scene()
    root = empty("Bulldozer", None)
    # Running gear: two belts, each round a front idler and a rear sprocket (the wheel nodes),
    # with a frame between them.
    for side, x in (("L", -1.1), ("R", 1.1)):
        track_loop("Track_" + side, root, (x, 0.5, 0), 1.2, -1.2, 0.52, 0.62, "Tread" + side)
        box("TrackFrame" + side, root, (x, 0.5, 0), (0.5, 0.55, 2.3), "Iron")
        for z in (-0.6, 0.0, 0.6):
            cyl("Roller" + side, root, (x, 0.18, z), 0.14, 0.52, "x", "Iron", segments=10)
        sprocket("wheel_f" + side, root, (x, 0.5, 1.2), 0.44, 0.5)
        sprocket("wheel_b" + side, root, (x, 0.5, -1.2), 0.44, 0.5, teeth=11)
        box("Fender" + side, root, (x, 1.06, -0.2), (0.7, 0.06, 2.6), "Yellow")
    # Hull, engine bay, cab and exhaust.
    box("Hull", root, (0, 1.05, -0.3), (1.6, 0.8, 3.0), "Yellow")
    prism("EngineHood", root, (0, 0, 0), [(0.1, 1.1), (1.6, 1.1), (1.6, 1.75), (0.3, 1.85)], 1.5, "Yellow")
    box("Grille", root, (0, 1.42, 1.62), (1.3, 0.6, 0.05), "Iron")
    for i in range(4):
        box("GrilleBar", root, (0, 1.22 + i * 0.13, 1.66), (1.25, 0.04, 0.03), "Black")
    cab(root, (0, 2.2, -0.75), (1.5, 1.4, 1.35))
    beacon(root, (0.5, 2.97, -0.75))
    cyl("Exhaust", root, (0.45, 2.15, 0.9), 0.07, 0.8, "y", "Iron", segments=10)
    cyl("ExhaustCap", root, (0.45, 2.57, 0.9), 0.09, 0.06, "y", "Black", segments=10)
    box("Tank", root, (0, 1.1, -1.82), (1.4, 0.7, 0.3), "DarkYellow")
    for x in (-0.55, 0.55):
        box("RearLampHousing", root, (x, 1.3, -1.98), (0.3, 0.2, 0.06), "Black")
    # Ripper at the back: a beam and a tooth.
    box("RipperBeam", root, (0, 0.75, -2.05), (1.2, 0.2, 0.2), "Yellow")
    box("RipperShank", root, (0, 0.45, -2.1), (0.16, 0.6, 0.14), "Yellow", tilt=(-15, 0, 0))
    box("RipperTip", root, (0, 0.12, -2.02), (0.1, 0.15, 0.2), "Steel")
    # The blade turns about its pivot at the front; the push arms hang from it.
    blade = empty("Blade", root, (0, 0.9, 2.0))
    prism("BladePlate", blade, (0, 0, 0),
          [(0.42, -0.75), (0.62, -0.75), (0.72, -0.35), (0.75, 0.05), (0.68, 0.35), (0.52, 0.35),
           (0.58, 0.0), (0.55, -0.35)], 2.9, "Yellow")
    box("CuttingEdge", blade, (0, -0.72, 0.56), (2.9, 0.08, 0.22), "Steel")
    for x in (-1.46, 1.46):
        box("BladeEnd", blade, (x, -0.2, 0.58), (0.08, 1.1, 0.36), "DarkYellow")
    for x in (-1.1, 1.1):
        box("PushArm", blade, (x, -0.35, -0.5), (0.16, 0.2, 1.8), "Yellow", tilt=(-8, 0, 0))
    for x in (-0.55, 0.55):
        empty("BladeRam%sEnd" % ("L" if x < 0 else "R"), blade, (x, 0.25, 0.45))
    # The lift rams from the hull's front corners down to the top of the blade.
    for side, x in (("L", -0.55), ("R", 0.55)):
        ram("BladeRam" + side, root, (x, 1.55, 1.45), 0.9)
    export("bulldozer")


def dumper():
    new_scene()
    root = empty("DumperTruck", None)
    box("Frame", root, (0, 0.95, 0), (1.2, 0.3, 4.6), "Iron")
    for side, x in (("L", -1.1), ("R", 1.1)):
        wheel("wheel_f" + side, root, (x, 0.6, 1.6), 0.6, 0.45)
        wheel("wheel_b" + side, root, (x, 0.6, -1.5), 0.6, 0.45)
        box("FrontFender" + side, root, (x, 1.25, 1.6), (0.55, 0.06, 1.4), "Yellow")
    # Cab over the front axle with the engine under it.
    box("EngineBlock", root, (0, 1.35, 1.7), (1.8, 0.7, 1.5), "Yellow")
    box("Bumper", root, (0, 0.9, 2.45), (2.0, 0.25, 0.15), "Iron")
    box("Grille", root, (0, 1.35, 2.46), (1.2, 0.45, 0.04), "Black")
    for x in (-0.7, 0.7):
        box("Headlamp", root, (x, 1.35, 2.47), (0.22, 0.16, 0.04), "White")
    cab(root, (0, 2.35, 1.55), (1.8, 1.3, 1.3))
    beacon(root, (-0.6, 3.05, 1.55))
    cyl("Exhaust", root, (0.95, 2.35, 0.75), 0.07, 1.0, "y", "Iron", segments=10)
    box("FuelTank", root, (-0.75, 1.05, 0.3), (0.4, 0.4, 0.9), "Steel")
    # The bed tips about its hinge at the back; it is drawn lowered (flat).
    bed = empty("DumperBack", root, (0, 1.25, -2.2))
    box("BedFloor", bed, (0, 0.05, 1.5), (2.2, 0.12, 3.0), "Yellow")
    for x in (-1.07, 1.07):
        box("BedSide", bed, (x, 0.55, 1.5), (0.08, 1.0, 3.0), "Yellow")
        for z in (0.5, 1.5, 2.5):
            box("BedRib", bed, (x * 1.04, 0.55, z), (0.06, 0.95, 0.1), "DarkYellow")
    prism("BedFront", bed, (0, 0, 0), [(2.95, 0.05), (3.05, 0.05), (3.25, 1.45), (3.1, 1.45)], 2.2, "Yellow")
    box("CabGuard", bed, (0, 1.42, 3.3), (2.2, 0.06, 0.55), "Yellow")
    for z in (0.05,):
        box("Tailgate", bed, (0, 0.55, z), (2.2, 1.0, 0.06), "DarkYellow")
    empty("SandHeap", bed, (0, 0.1, 1.5))
    empty("DumperRamEnd", bed, (0, -0.05, 2.0))
    # The ram: its base on the frame, pushing the bed's front up.
    ram_joint = empty("DumperBackBar", root, (0, 0.95, 0.6))
    ram("DumperRam", ram_joint, (0, 0, 0), 1.2, radius=0.11)
    empty("SandFall", root, (0, 1.2, -2.6))
    for x in (-0.8, 0.8):
        box("RearLampHousing", root, (x, 1.0, -2.32), (0.3, 0.18, 0.05), "Black")
    export("dumper_truck")


def game_rotation(x, y, z):
    """A rotation by game Euler angles (z first, then x, then y), in game axes."""
    return (Matrix.Rotation(math.radians(y), 3, "Y") @ Matrix.Rotation(math.radians(x), 3, "X") @
            Matrix.Rotation(math.radians(z), 3, "Z"))


TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))


def turn_parts(joint, rotation, keep=()):
    """Turns every part under a joint (but the joints in `keep`) by a game rotation about the
    joint: parts are written in the frame the game gives that joint at rest, and land in the
    machine's axes."""
    m = TO_BLENDER @ rotation @ TO_BLENDER.inverted()
    for part in joint.children:
        if part in keep:
            continue
        part.location = m @ part.location
        if part.type == "MESH":
            part.data.transform(m.to_4x4())


def game_vec(v):
    return Vector(v)


def excavator():
    new_scene()
    root = empty("Excavator", None)
    for side, x in (("L", -1.05), ("R", 1.05)):
        track_loop("Track_" + side, root, (x, 0.55, 0), 1.3, -1.3, 0.5, 0.62, "Tread" + side)
        box("TrackFrame" + side, root, (x, 0.55, 0), (0.5, 0.5, 2.5), "Iron")
        sprocket("wheel_f" + side, root, (x, 0.55, 1.3), 0.42, 0.52)
        sprocket("wheel_b" + side, root, (x, 0.55, -1.3), 0.42, 0.52, teeth=11)
    box("Undercarriage", root, (0, 0.9, 0), (1.5, 0.4, 1.6), "Iron")
    cyl("SlewRing", root, (0, 1.15, 0), 0.75, 0.15, "y", "Black", segments=20)
    tt = empty("Turntable", root, (0, 1.25, 0))
    box("House", tt, (0.3, 0.5, -0.5), (1.6, 0.9, 2.1), "Yellow")
    box("Deck", tt, (0, 0.04, -0.2), (2.3, 0.12, 2.8), "DarkYellow")
    prism("Counterweight", tt, (0, 0, 0), [(-1.3, 0.1), (-1.0, 0.1), (-1.0, 1.0), (-1.45, 0.9), (-1.65, 0.45)],
          2.3, "Yellow")
    for i in range(3):
        box("EngineVent", tt, (0.4, 0.96, -1.0 + i * 0.25), (1.0, 0.03, 0.1), "Black")
    cyl("Exhaust", tt, (0.9, 1.2, -1.2), 0.06, 0.6, "y", "Iron", segments=10)
    # Where the game's rear lamps go: on the counterweight's back.
    for side, x in (("L", -0.8), ("R", 0.8)):
        empty("RearLamp" + side, tt, (x, 0.5, -1.66))
    cab(tt, (-0.6, 0.9, 0.45), (0.95, 1.4, 1.3))
    beacon(tt, (-0.6, 1.67, 0.35))
    box("BoomBracket", tt, (0.45, 0.45, 0.75), (0.5, 0.7, 0.6), "DarkYellow")
    # The arm as the game holds it at rest: the boom foot on the upper works, the boom rising
    # forwards along its own x, the stick hanging back down along its -x, the bucket below it.
    # Parts are written in each joint's own frame and turned into the machine's axes.
    r_boom = game_rotation(0, -90, -30) @ game_rotation(0, 0, 50)
    r_stick = r_boom @ game_rotation(0, 0, 45)
    r_bucket = r_stick @ game_rotation(0, 0, 30)
    p_boom = Vector((0.45, 2.05, 0.8))
    p_stick = p_boom + r_boom @ Vector((4.0, 0, 0))
    p_bucket = p_stick + r_stick @ Vector((-2.6, 0, 0))
    boom = empty("Boom", tt, tuple(p_boom - Vector((0, 1.25, 0))))
    box("BoomFoot", boom, (0, 0, 0), (0.55, 0.55, 0.46), "Yellow")
    box("BoomLower", boom, (1.1, 0.12, 0), (2.3, 0.52, 0.42), "Yellow", tilt=(0, 0, 6))
    box("BoomUpper", boom, (3.05, 0.12, 0), (1.95, 0.46, 0.38), "Yellow", tilt=(0, 0, -7))
    box("BoomHead", boom, (4.0, 0, 0), (0.42, 0.44, 0.44), "DarkYellow")
    box("BoomPlate", boom, (1.6, -0.12, 0), (0.6, 0.3, 0.46), "DarkYellow")
    stick = empty("Stick", boom, tuple(p_stick - p_boom))
    box("StickBeam", stick, (-1.2, 0, 0), (2.8, 0.38, 0.32), "Yellow")
    box("StickHead", stick, (0.35, 0.08, 0), (0.7, 0.5, 0.34), "DarkYellow")
    bucket = empty("Bucket", stick, tuple(p_bucket - p_stick))
    box("BucketBack", bucket, (-0.32, -0.45, 0), (0.08, 0.9, 1.0), "Steel")
    box("BucketFloor", bucket, (0.05, -0.88, 0), (0.8, 0.08, 1.0), "Steel")
    box("BucketLip", bucket, (-0.25, -0.02, 0), (0.2, 0.14, 1.0), "Steel")
    for z in (-0.52, 0.52):
        box("BucketSide", bucket, (0.05, -0.45, z), (0.8, 0.9, 0.05), "DarkYellow")
    for z in (-0.36, -0.12, 0.12, 0.36):
        box("Tooth", bucket, (0.52, -0.88, z), (0.22, 0.07, 0.12), "Iron")
    box("BucketLugs", bucket, (0, 0.05, 0), (0.3, 0.25, 0.4), "Iron")
    # Ram pins, in the joints' frames too.
    empty("BoomRamEnd", boom, (1.6, -0.3, 0))
    empty("StickRamEnd", stick, (0.6, 0.32, 0))
    empty("BucketRamEnd", bucket, (-0.15, 0.12, 0))
    turn_parts(boom, r_boom, keep=(stick,))
    turn_parts(stick, r_stick, keep=(bucket,))
    turn_parts(bucket, r_bucket)

    def pin(name):
        return bpy.data.objects[name].matrix_world.translation

    bpy.context.view_layer.update()
    # Each ram from its base towards its pin: 85 % of the reach at rest, its rod out the rest.
    for name, parent, base in (("BoomRam", tt, (0.45, 0.3, 1.25)), ("StickRam", boom, tuple(r_boom @ Vector((1.8, 0.46, 0)))),
                               ("BucketRam", stick, tuple(r_stick @ Vector((-0.5, 0.28, 0))))):
        at = parent.matrix_world @ G(*base)
        reach = (pin(name + "End") - at).length
        ram(name, parent, base, 0.85 * reach, radius=0.08)
    export("excavator")


def forklift():
    new_scene()
    root = empty("Forklift", None)
    # Body: the frame over the front axle, the counterweight at the back, fenders over the
    # drive wheels. The wheels stand where the game's wheel colliders are.
    box("Chassis", root, (0, 0.78, -0.22), (1.26, 0.66, 1.86), "Yellow")
    box("Floor", root, (0, 1.13, 0.2), (1.1, 0.06, 0.9), "Iron")
    prism("Counterweight", root, (0, 0, 0),
          [(-1.05, 0.42), (-1.05, 1.3), (-1.25, 1.26), (-1.42, 1.05), (-1.45, 0.7), (-1.35, 0.42)], 1.28, "Iron")
    for side, x in (("L", -0.62), ("R", 0.62)):
        wheel("wheel_f" + side, root, (x, 0.38, 0.55), 0.38, 0.3)
        wheel("wheel_b" + side, root, (x, 0.30, -1.05), 0.30, 0.24)
        box("Fender" + side, root, (x, 0.83, 0.55), (0.34, 0.06, 0.9), "Yellow")
        box("FenderLip" + side, root, (x, 0.62, 0.99), (0.34, 0.4, 0.04), "Yellow")
        box("TiltRam" + side, root, (x * 0.75, 1.05, 0.62), (0.08, 0.08, 0.42), "Chrome", tilt=(-12, 0, 0))
    # The driver's place: seat, hood over the engine, dash with the steering wheel.
    box("Hood", root, (0, 1.18, -0.55), (1.1, 0.14, 0.9), "Yellow")
    box("Seat", root, (0, 1.35, -0.45), (0.5, 0.16, 0.48), "Black")
    box("SeatBack", root, (0, 1.62, -0.7), (0.48, 0.46, 0.1), "Black", tilt=(-10, 0, 0))
    box("Dash", root, (0, 1.35, 0.42), (0.9, 0.4, 0.26), "Yellow")
    cyl("SteeringColumn", root, (0, 1.6, 0.3), 0.03, 0.35, "y", "Black", segments=6, tilt=(-30, 0, 0))
    cyl("SteeringWheel", root, (0, 1.75, 0.22), 0.17, 0.04, "y", "Black", segments=12, tilt=(-30, 0, 0))
    for x in (-0.25, 0.25):
        box("Lever", root, (x * 0.6, 1.68, 0.5), (0.03, 0.3, 0.03), "Black", tilt=(15, 0, 0))
    # Overhead guard: posts from the frame, a roof of bars, lamps and a beacon.
    for x in (-0.56, 0.56):
        box("GuardPostFront", root, (x, 1.72, 0.42), (0.07, 1.25, 0.07), "Iron", tilt=(-6, 0, 0))
        box("GuardPostBack", root, (x, 1.78, -0.98), (0.07, 1.0, 0.07), "Iron")
        box("GuardRail", root, (x, 2.33, -0.3), (0.07, 0.07, 1.45), "Iron")
        box("HeadLamp", root, (x, 2.25, 0.52), (0.14, 0.12, 0.08), "White")
    for i in range(5):
        box("GuardBar", root, (0, 2.34, 0.36 - i * 0.32), (1.12, 0.04, 0.06), "Iron")
    beacon(root, (0.45, 2.44, -0.95))
    for x in (-0.45, 0.45):
        box("RearLamp", root, (x, 1.12, -1.46), (0.16, 0.1, 0.04), "Red")
    # The mast stands at the front and does not move; its lift cylinder runs up its middle.
    mast = empty("Mast", root, (0, 0.1, 0.82))
    for x in (-0.42, 0.42):
        box("MastRail", mast, (x, 1.3, 0), (0.1, 2.6, 0.12), "Iron")
        box("MastFlange", mast, (x * 0.9, 1.3, 0.05), (0.04, 2.6, 0.05), "Steel")
    box("MastHead", mast, (0, 2.58, 0), (0.94, 0.1, 0.12), "Iron")
    box("MastFoot", mast, (0, 0.08, 0), (0.94, 0.12, 0.12), "Iron")
    box("MastBrace", mast, (0, 1.35, -0.02), (0.94, 0.08, 0.08), "Iron")
    cyl("LiftBarrel", mast, (0, 0.9, -0.08), 0.07, 1.6, "y", "Iron", segments=10)
    cyl("LiftRod", mast, (0, 2.05, -0.08), 0.04, 0.9, "y", "Chrome", segments=8)
    # The carriage turns (tilts) on its pins at the mast's foot; it carries the chains, the
    # rollers the chains run over at the mast's head, and the fork that rides up the mast.
    mechanism = empty("Fork_Mechanism", root, (0, 0.04, 0.86))
    for x in (-0.18, 0.18):
        chain_strip("Chain", mechanism, (x, 1.305, -0.04), 2.29, 0.05)
    rollers = empty("Chain_Rollers", mechanism, (0, 2.45, -0.04))
    cyl("RollerAxle", rollers, (0, 0, 0), 0.025, 0.5, "x", "Steel", segments=6)
    for x in (-0.18, 0.18):
        cyl("Roller", rollers, (x, 0, 0), 0.075, 0.06, "x", "Steel", segments=12)
        box("RollerMark", rollers, (x, 0, 0), (0.07, 0.15, 0.03), "Black")
    fork = empty("Fork", mechanism, (0, 0.06, 0.04))
    for y in (0.08, 0.5):
        box("CarriageBar", fork, (0, y, 0.02), (1.0, 0.1, 0.05), "Iron")
    for x in (-0.48, 0.48):
        box("CarriageSide", fork, (x, 0.3, 0.0), (0.06, 0.56, 0.08), "Iron")
    for x in (-0.2, 0.2):
        box("Tine", fork, (x, 0, 0.62), (0.1, 0.05, 1.1), "Steel")
        box("TineTip", fork, (x, -0.01, 1.2), (0.1, 0.03, 0.06), "Steel")
        box("TineHeel", fork, (x, 0.27, 0.07), (0.1, 0.55, 0.05), "Steel")
    # The load backrest: a frame, so the load shows through it from the seat.
    for x in (-0.47, -0.16, 0.16, 0.47):
        box("BackrestPost", fork, (x, 0.6, 0.05), (0.05, 1.1, 0.05), "Iron")
    for y in (0.85, 1.13):
        box("BackrestRail", fork, (0, y, 0.05), (1.0, 0.05, 0.05), "Iron")
    export("forklift")


def mixer():
    new_scene()
    root = empty("CementMixer", None)
    box("Frame", root, (0, 0.95, 0), (1.2, 0.3, 4.6), "Iron")
    for side, x in (("L", -1.1), ("R", 1.1)):
        wheel("wheel_f" + side, root, (x, 0.6, 1.6), 0.6, 0.45, hub="White")
        wheel("wheel_b" + side, root, (x, 0.6, -1.5), 0.6, 0.45, hub="White")
    box("EngineBlock", root, (0, 1.35, 1.7), (1.8, 0.7, 1.5), "White")
    cab(root, (0, 2.35, 1.55), (1.8, 1.3, 1.3), body="White")
    box("Bumper", root, (0, 0.9, 2.45), (2.0, 0.25, 0.15), "Iron")
    box("Grille", root, (0, 1.35, 2.46), (1.2, 0.45, 0.04), "Black")
    # The drum turns about its own long axis, tilted up at the back: a short dome towards the
    # cab, a long cone narrowing to the opening at the back, over the chute.
    drum = empty("Drum", root, (0, 2.05, -0.8))
    cyl("DrumBody", drum, (0, 0, 0), 0.95, 2.0, "z", "Orange", segments=20)
    cyl("DrumFront", drum, (0, 0, 1.2), 0.95, 0.4, "z", "Orange", segments=20, radius2=0.6)
    cyl("DrumBack", drum, (0, 0, -1.5), 0.95, 1.0, "z", "Orange", segments=20, radius2=0.42)
    cyl("DrumMouth", drum, (0, 0, -2.05), 0.42, 0.1, "z", "Iron", segments=20)
    for a in range(0, 360, 90):
        box("DrumStripe", drum, (0.96 * math.cos(math.radians(a)), 0.96 * math.sin(math.radians(a)), 0),
            (0.08, 0.08, 2.0), "White")
    cyl("Chute", root, (0, 1.75, -2.75), 0.18, 0.7, "z", "Steel", segments=10, tilt=(25, 0, 0))
    for z in (-1.8, 0.5):
        box("DrumCradle", root, (0, 1.35, z), (1.5, 0.5, 0.2), "Iron")
    box("WaterTank", root, (0.75, 1.15, 0.55), (0.35, 0.35, 0.6), "Blue")
    export("cement_mixer")


def worker():
    new_scene()
    root = empty("Worker", None)
    for side, x in (("L", -0.11), ("R", 0.11)):
        leg = empty("Leg" + side, root, (x, 0.9, 0))
        box("Trouser" + side, leg, (0, -0.42, 0), (0.17, 0.8, 0.19), "Denim")
        box("Boot" + side, leg, (0, -0.84, 0.05), (0.18, 0.13, 0.3), "Black")
    torso = empty("Torso", root, (0, 0.9, 0))
    box("Belt", torso, (0, 0.03, 0), (0.4, 0.1, 0.22), "Iron")
    box("Shirt", torso, (0, 0.35, 0), (0.42, 0.58, 0.24), "Blue")
    box("Vest", torso, (0, 0.36, 0), (0.45, 0.5, 0.27), "Vest")
    for y in (0.2, 0.4):
        box("VestStripe", torso, (0, y, 0), (0.46, 0.05, 0.28), "Reflective")
    for x in (-0.12, 0.12):
        box("VestBrace", torso, (x, 0.45, 0), (0.05, 0.34, 0.28), "Reflective")
    cyl("Neck", torso, (0, 0.69, 0), 0.06, 0.14, "y", "Skin", segments=8)
    for side, x in (("L", -0.27), ("R", 0.27)):
        arm = empty("Arm" + side, torso, (x, 0.58, 0))
        box("Sleeve" + side, arm, (0, -0.25, 0), (0.12, 0.5, 0.13), "Blue")
        box("Glove" + side, arm, (0, -0.55, 0), (0.11, 0.13, 0.11), "Black")
    head = empty("Head", torso, (0, 0.75, 0))
    sphere("Face", head, (0, 0.1, 0), 0.13, "Skin", scale=(0.95, 1.1, 1.0))
    sphere("HardHat", head, (0, 0.15, 0), 0.16, "Yellow", half=True)
    cyl("HatBrim", head, (0, 0.155, 0.03), 0.18, 0.025, "y", "Yellow", segments=16)
    export("worker")


# --- props --------------------------------------------------------------------------------------
def cone():
    new_scene()
    root = empty("Cone", None)
    box("ConeBase", root, (0, 0.02, 0), (0.42, 0.04, 0.42), "Black")
    cyl("ConeBody", root, (0, 0.37, 0), 0.17, 0.66, "y", "Orange", segments=14, radius2=0.03)
    cyl("ConeBand", root, (0, 0.4, 0), 0.1, 0.1, "y", "White", segments=14, radius2=0.085)
    export("cone")


def barrier():
    new_scene()
    root = empty("Barrier", None)
    for x in (-0.8, 0.8):
        box("Foot", root, (x, 0.05, 0), (0.12, 0.1, 0.6), "Iron")
        box("Leg", root, (x, 0.5, 0), (0.08, 0.9, 0.08), "White")
    for i in range(6):
        box("Stripe", root, (-0.75 + i * 0.3, 0.75, 0), (0.3, 0.25, 0.05), "Red" if i % 2 == 0 else "White")
    export("barrier")


def fence():
    new_scene()
    root = empty("Fence", None)
    for x in (-1.5, 1.5):
        box("Block", root, (x, 0.08, 0), (0.25, 0.16, 0.6), "Concrete")
        cyl("Post", root, (x, 1.0, 0), 0.03, 1.8, "y", "Steel", segments=8)
    for y in (0.2, 1.0, 1.85):
        cyl("Rail", root, (0, y, 0), 0.02, 3.0, "x", "Steel", segments=6)
    for i in range(13):
        cyl("Wire", root, (-1.44 + i * 0.24, 1.0, 0), 0.008, 1.65, "y", "Steel", segments=4)
    box("Banner", root, (0, 1.4, 0.03), (1.6, 0.5, 0.01), "Green")
    export("fence")


def hut():
    new_scene()
    root = empty("SiteHut", None)
    box("Walls", root, (0, 1.35, 0), (5.8, 2.5, 2.4), "White")
    box("Skid", root, (0, 0.05, 0), (6.0, 0.1, 2.5), "Iron")
    box("Roof", root, (0, 2.65, 0), (6.0, 0.12, 2.6), "Steel")
    box("Door", root, (1.8, 1.05, 1.21), (0.9, 1.9, 0.04), "Blue")
    for x in (-1.8, -0.2):
        box("Window", root, (x, 1.6, 1.21), (1.0, 0.8, 0.04), "Glass")
    box("Sign", root, (-1.0, 2.3, 1.22), (2.0, 0.3, 0.02), "Yellow")
    box("Step", root, (1.8, 0.1, 1.5), (1.0, 0.2, 0.5), "Iron")
    export("site_hut")


def pipes():
    new_scene()
    root = empty("Pipes", None)
    for x in (-1.0, 1.0):
        box("Sleeper", root, (0, 0.05, x), (2.2, 0.1, 0.15), "Wood")
    r = 0.3
    rows = [3, 2, 1]
    y = 0.1 + r
    for n in rows:
        for i in range(n):
            x = (i - (n - 1) / 2) * 2 * r
            cyl("Pipe", root, (x, y, 0), r, 3.0, "z", "PipeOrange", segments=16)
            cyl("PipeBore", root, (x, y, 0), r * 0.75, 3.02, "z", "Black", segments=16)
        y += r * math.sqrt(3)
    export("pipes")


for build in (bulldozer, dumper, excavator, forklift, mixer, worker, cone, barrier, fence, hut, pipes):
    if not ONLY or build.__name__ in ONLY:
        build()
