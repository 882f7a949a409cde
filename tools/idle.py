"""The measuring half of tools/idle: python3 tools/idle.py PATH_TO_CLUEWAY."""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 10
TICKS = os.sysconf("SC_CLK_TCK")


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    sys.exit("idle: no free X display number")


def presents(log):
    try:
        with open(log) as f:
            return [float(line) for line in f if line.strip()]
    except FileNotFoundError:
        return []


def after_wait(times, after, gap=500):
    """The first present at or after `after` that ends a pause of `gap` ms: what the wait led to.
    The first level animates from then on, so no quiet follows it."""
    for i, t in enumerate(times):
        if t >= after and i > 0 and t - times[i - 1] >= gap:
            return t
    return times[-1]


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return line.split()[1]
    return "?"


def main():
    game = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="clueway-idle-")
    display = free_display()
    # -noreset: a desktop's X server has other clients and never starts itself over between two
    # launches; this one would when the first launch quits, and the next launch would wait for that.
    # -displayfd: the server says when it accepts clients.
    ready_read, ready_write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                             "-displayfd", str(ready_write)],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(ready_write,))
    os.close(ready_write)
    try:
        deadline = time.monotonic() + 10
        answer = b""
        while not answer.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                sys.exit("idle: the virtual X server did not start")
            readable, _, _ = select.select([ready_read], [], [], 0.1)
            if readable:
                chunk = os.read(ready_read, 64)
                if not chunk:
                    sys.exit("idle: the virtual X server did not start")
                answer += chunk
        os.close(ready_read)
        env = dict(os.environ, DISPLAY=f":{display}")
        data = os.path.join(work, "data")

        # First launch: a few seconds, then the game quits by itself.
        log1 = os.path.join(work, "first.log")
        t0 = time.monotonic() * 1000
        subprocess.run([game, "--data-dir", data, "--seconds", "4"], env=dict(env, CLUEWAY_FRAME_LOG=log1),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        p1 = presents(log1)
        if not p1:
            sys.exit("idle: the first launch presented no frame")
        level = after_wait(p1, t0 + 2000)
        print(f"first launch: first frame after {p1[0] - t0:.0f} ms, level shown {level - t0:.0f} ms after launch, "
              f"{level - t0 - 2000:.0f} ms beyond the two 1000 ms waits")

        # Returning player: the login screen, then idle.
        log2 = os.path.join(work, "returning.log")
        t0 = time.monotonic() * 1000
        proc = subprocess.Popen([game, "--data-dir", data], env=dict(env, CLUEWAY_FRAME_LOG=log2),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # Shown: presents have stopped for a second and a half.
            deadline = time.monotonic() + 20
            while True:
                time.sleep(0.1)
                p2 = presents(log2)
                now = time.monotonic() * 1000
                if p2 and now - t0 > 1500 and now - p2[-1] > 1500:
                    break
                if time.monotonic() > deadline or proc.poll() is not None:
                    sys.exit("idle: the login screen did not settle")
            shown = p2[-1]
            print(f"returning player: first frame after {p2[0] - t0:.0f} ms, login screen shown {shown - t0:.0f} ms "
                  f"after launch, {shown - t0 - 1000:.0f} ms beyond the 1000 ms wait")
            before, frames_before = cpu_ticks(proc.pid), len(p2)
            start = time.monotonic()
            time.sleep(IDLE_SECONDS)
            spent = (cpu_ticks(proc.pid) - before) / TICKS
            elapsed = time.monotonic() - start
            print(f"idle on the login screen: {100 * spent / elapsed:.1f} % of one core over {elapsed:.0f} s, "
                  f"{len(presents(log2)) - frames_before} frames presented")
            print(f"threads: {status(proc.pid, 'Threads')}")
            print(f"peak resident memory: {int(status(proc.pid, 'VmHWM')) / 1024:.0f} MB "
                  f"(now {int(status(proc.pid, 'VmRSS')) / 1024:.0f} MB)")
            threads = sorted(open(f"/proc/{proc.pid}/task/{t}/comm").read().strip()
                             for t in os.listdir(f"/proc/{proc.pid}/task"))
            print("thread names: " + ", ".join(threads))
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
